/*
 * Builds a tree of objects from a JSON template in three passes over a shared tree of
 * `TemplateNode`s. `Expander` first merges the document with its includes and overrides, leaving
 * an ordered list of statements on each node. `CreateObject` then makes the objects and components
 * and notes them in the `built` pointers. Last, `ReadObjects` and `ReadComponents` replay the
 * statements, with `NodeReader` turning paths into those pointers, so `CreateObjects` must run
 * before `ReadFields`.
 */
#include "engine/assets/template_builder.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/layers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"

namespace Engine {

/// What one file says of one object or component. Later statements override earlier ones.
struct Statement {
    std::string file;
    TemplateNode* fileRoot;  ///< Where the file's references start.
    DataValue data;
};

// `statements` has at least one entry after expansion, as `ExpandComponent` adds the first
// together with the node. `built` is null until `CreateObject`, and the scene object owns what it
// points to.
struct ComponentNode {
    const TypeInfo* type = nullptr;
    std::vector<Statement> statements;
    Component* built = nullptr;
};

// Children are held by pointer, so a node keeps its address while the maps grow. `parent`, which
// is null for the root, and `Statement::fileRoot` rely on that.
struct TemplateNode {
    std::string key;  ///< "Coin#2" for an object named "Coin".
    TemplateNode* parent = nullptr;
    std::vector<Statement> statements;
    OrderedMap<std::string, ComponentNode> components;
    OrderedMap<std::string, std::unique_ptr<TemplateNode>> children;
    SceneObject* built = nullptr;
};

namespace {

std::string WithoutNumber(const std::string& key) {
    return key.substr(0, key.find('#'));
}

std::string PathOf(const TemplateNode& node) {
    return node.parent ? PathOf(*node.parent) + "/" + node.key : node.key;
}

// Steps by key, number included, and throws once a step leads nowhere, such as ".." above the
// root. An empty path gives `start` itself, and a leading slash is dropped, so "/A" equals "A".
TemplateNode& Walk(TemplateNode& start, const std::string& path) {
    TemplateNode* node = &start;
    for (const auto& part : std::filesystem::path(path).relative_path()) {
        if (part == "." || part.empty()) continue;
        const auto* child = node->children.Find(part);
        node = part == ".." ? node->parent : child ? child->get() : nullptr;
        if (!node) throw FormatError("there is no object \"" + path + "\"");
    }
    return *node;
}

/// Replaces each text "$name" by the parameter of that name.
void Substitute(DataValue& data, const DataValue::Map& parameters) {
    if (data.IsList()) {
        for (DataValue& item : data.AsList()) Substitute(item, parameters);
    } else if (data.IsMap()) {
        for (auto& member : data.AsMap()) Substitute(member.second, parameters);
    } else if (data.IsText() && data.AsText().starts_with('$')) {
        // Only a whole text counts: "$size" is replaced, "big $size" is not. The inserted value is
        // not searched again, and an undeclared name stays as it is.
        if (const DataValue* value = parameters.Find(data.AsText().substr(1))) data = *value;
    }
}

// Works on a copy, so the caller's document keeps its placeholders. Declared values are the
// defaults: with size 1 and tag "a" declared and size 3 given, the result is size 3 and tag "a".
DataValue WithParameters(DataValue document, const DataValue* arguments) {
    const DataValue* declared = document.Find("params");
    DataValue::Map parameters = declared ? declared->AsMap() : DataValue::Map();
    for (const auto& [name, value] : arguments ? arguments->AsMap() : DataValue::Map()) {
        if (!parameters.Contains(name)) throw FormatError("unknown parameter \"" + name + "\"");
        parameters.Set(name, value);
    }
    document.AsMap().Remove("params");
    if (!parameters.empty()) Substitute(document, parameters);
    return document;
}

/// Collects the statements of a file and its includes into one tree of nodes.
class Expander {
public:
    void ExpandFile(TemplateNode& node, const std::string& path, const DataValue& document,
                    const DataValue* arguments) {
        const std::string file = path + ".json";
        // The stack holds just the files being expanded, so a cycle is caught while two siblings
        // may include the same file.
        if (std::ranges::count(openFiles, file)) throw FormatError("\"" + path + "\" includes itself");
        openFiles.push_back(file);
        ReadingContent(file, Reader(), [&] { Expand(node, WithParameters(document, arguments), node); });
        openFiles.pop_back();
    }

private:
    void Expand(TemplateNode& node, const DataValue& data, TemplateNode& fileRoot) {
        // Goes first, so that this node's own statements come after the included ones and override
        // them. The `with` values already have this file's parameters filled in.
        if (const DataValue* include = data.Find("include")) Include(node, include->AsText(), data.Find("with"));
        DataValue::Map own;
        // An upper-case first letter marks a component; other keys are the object's own fields. A
        // `with` is dropped only beside an `include`.
        for (const auto& [key, value] : data.AsMap()) {
            if (key == "children") {
                for (const auto& [name, child] : value.AsMap()) ExpandChild(node, name, child, fileRoot);
            } else if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0]))) {
                ExpandComponent(node, key, {openFiles.back(), &fileRoot, value});
            } else if (key != "include" && (key != "with" || !data.Find("include"))) {
                own.Set(key, value);
            }
        }
        node.statements.push_back({openFiles.back(), &fileRoot, std::move(own)});
    }

    void Include(TemplateNode& node, const std::string& path, const DataValue* arguments) {
        const std::shared_ptr<const DataValue> document = Assets().ReadJson(path);
        if (!document) throw FormatError("include: there is no template \"" + path + "\"");
        ExpandFile(node, path, *document, arguments);
    }

    // The path "A/B" walks to A and works on its child B. Without a slash, `npos + 1` is 0 and the
    // whole path is the key. A child that already exists gets further statements instead of being
    // replaced.
    void ExpandChild(TemplateNode& node, const std::string& path, const DataValue& data, TemplateNode& fileRoot) {
        ReadingContent(path, Reader(), [&] {
            const std::size_t slash = path.rfind('/');
            TemplateNode& parent = slash == std::string::npos ? node : Walk(node, path.substr(0, slash));
            const std::string key = path.substr(slash + 1);
            // Keeps each statement at or below its `fileRoot`. Removing a node thus removes all
            // statements that point to it, and none is left dangling.
            if (!IsWithin(parent, node)) throw FormatError("a child's path must lead downwards");
            if (data.IsNull()) {
                if (!parent.children.Remove(key)) throw FormatError("there is no such object to remove");
                return;
            }
            std::unique_ptr<TemplateNode>& child = parent.children[key];
            if (!child) child = std::make_unique<TemplateNode>();
            child->key = key;
            child->parent = &parent;
            Expand(*child, data, fileRoot);
        });
    }

    static bool IsWithin(const TemplateNode& node, const TemplateNode& top) {
        return &node == &top || (node.parent && IsWithin(*node.parent, top));
    }

    // Null drops all that earlier statements said, so a later one starts afresh. The number in
    // "Type#2" tells components of one type apart.
    static void ExpandComponent(TemplateNode& node, const std::string& key, Statement statement) {
        if (statement.data.IsNull()) {
            if (!node.components.Remove(key)) throw FormatError("there is no " + key + " to remove");
            return;
        }
        if (!statement.data.IsMap()) throw FormatError(key + ": expected an object");
        const TypeInfo& type = Types().Named(WithoutNumber(key));
        ComponentNode& component = node.components[key];
        component.type = &type;
        // A value that is replaced whole is never read, so it may name an object that the override removes.
        for (const auto& [field, value] : statement.data.AsMap()) {
            // Earlier values stay beneath a map, to be read before it. Anything else replaces
            // them: {"speed": 1, "target": "A"} followed by {"target": "B"} leaves only the speed
            // in the earlier statement.
            if (value.IsMap()) continue;
            for (Statement& earlier : component.statements) earlier.data.AsMap().Remove(field);
        }
        component.statements.push_back(std::move(statement));
    }

    std::vector<std::string> openFiles;
};

/// Resolves "A/B" from the file's root ("/"), "./A" and "../A" from the object itself, and "A:Type#2" to one component.
class NodeReader : public Reader {
public:
    NodeReader(TemplateNode& node, TemplateNode& fileRoot) : node(node), fileRoot(fileRoot) {}

    // Walks the template's nodes, so paths use keys and do not depend on names set by
    // `ReadObject`. For "A:Type#2", `colon` is 1: the walk ends at "A" and the component's key is
    // "Type#2".
    Object& Resolve(const std::string& path, Accepts accepts) override {
        if (path.starts_with('@')) return Reader::Resolve(path, accepts);
        if (path.empty()) throw FormatError("an unset reference is written null");
        const std::size_t colon = path.find(':');
        const TemplateNode& target = Walk(path.starts_with('.') ? node : fileRoot, path.substr(0, colon));
        if (colon == std::string::npos) return PickOn(*target.built, accepts);
        const ComponentNode* component = target.components.Find(path.substr(colon + 1));
        if (!component || !accepts(component->built)) throw FormatError("there is no fitting \"" + path + "\"");
        return *component->built;
    }

private:
    TemplateNode& node;
    TemplateNode& fileRoot;
};

/// An object's own keys.
struct ObjectRecord {
    std::string name;
    std::string tag;
    std::optional<std::string> layer;
    bool active = true;
    std::optional<Vector3> position;
    Vector3 rotation{0};
    Vector3 scale{1};
    std::optional<RectLayout> rect;

    AUTHORED_RECORD(ObjectRecord, name, tag, layer, active, position, rotation, scale, rect);
};

void CreateObject(TemplateNode& node, Transform* parent) {
    // A single statement with `rect` is enough, wherever it comes from. The cast to
    // `RectTransform` in `ReadObject` relies on this.
    const bool hasRect = std::ranges::any_of(node.statements, [](const Statement& s) { return s.data.Find("rect"); });
    node.built = &Slot<Scene>().CreateRaw(WithoutNumber(node.key), hasRect, parent, true);
    for (auto& [key, component] : node.components) {
        std::unique_ptr<Object> made(component.type->create());
        // Registered types need not be components, hence the check. `made` owns the object until
        // `release`, so it is freed if this throws.
        component.built = dynamic_cast<Component*>(made.get());
        if (!component.built) throw ContentError(component.statements[0].file + ": " + key + " is not a component");
        node.built->Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    }
    for (auto& child : node.children) CreateObject(*child.second, node.built->GetTransform().Get());
}

void ReadObject(TemplateNode& node) {
    SceneObject& object = *node.built;
    ObjectRecord record;
    record.name = object.Name();
    // `ReadObjects` goes from the top down, so the parent's layer is final by now. Under a parent
    // on layer 5, a child that names none gets 5.
    int layer = node.parent ? node.parent->built->Layer() : 0;
    for (const Statement& statement : node.statements) {
        Reader reader;
        ReadingContent(statement.file + ": " + PathOf(node), reader, [&] {
            reader.ReadFields(FieldsOf(record), statement.data);
            if (record.layer) layer = Layers::Require(*record.layer);
        });
    }
    object.SetName(record.name);
    object.SetTag(record.tag);
    object.SetLayer(layer);
    object.SetActive(record.active);

    Transform& transform = *object.GetTransform();
    transform.SetLocalEulerAngles(record.rotation);
    transform.SetLocalScale(record.scale);
    transform.SetLocalPosition(record.position.value_or(Vector3(0)));
    if (record.rect) static_cast<RectTransform&>(transform).SetLayout(*record.rect);
}

void ReadObjects(TemplateNode& node) {
    ReadObject(node);
    for (auto& child : node.children) ReadObjects(*child.second);
}

void ReadComponents(TemplateNode& node) {
    for (auto& entry : node.components) {
        ComponentNode& component = entry.second;
        for (const Statement& statement : component.statements) {
            // Each statement gets its own reader, because statements of one component may come
            // from files with different roots.
            NodeReader reader(node, *statement.fileRoot);
            ReadingContent(statement.file + ": " + PathOf(node) + ": " + entry.first, reader,
                           [&] { component.type->read(*component.built, statement.data, reader); });
        }
    }
    for (auto& child : node.children) ReadComponents(*child.second);
}

}  // namespace

TemplateBuilder::TemplateBuilder(const std::string& path, const std::shared_ptr<const DataValue>& document)
    : root(std::make_unique<TemplateNode>()) {
    root->key = path.substr(path.rfind('/') + 1);
    Expander().ExpandFile(*root, path, *document, nullptr);
}

// Defined here because `unique_ptr` needs the complete `TemplateNode` to delete it.
TemplateBuilder::~TemplateBuilder() = default;

Ref<SceneObject> TemplateBuilder::CreateObjects() {
    CreateObject(*root, nullptr);
    return root->built;
}

void TemplateBuilder::ReadFields() {
    ReadObjects(*root);
    ReadComponents(*root);
}

Object& PickOn(SceneObject& object, Reader::Accepts accepts) {
    if (accepts(&object)) return object;
    for (const auto& component : object.Components()) {
        if (accepts(component.get())) return *component;
    }
    throw FormatError("\"" + object.Path() + "\" has no component of the field's type");
}

}  // namespace Engine
