/*
 * Parses shader text into passes, keywords, default uniform values and the remaining source, then
 * compiles programs when they are first asked for. GetProgram looks up the exact keywords in
 * chosenPrograms, whose entries point to variants in `programs`; those are keyed by just the
 * keywords that the pass reads, so several choices can share one. Since the first map points into
 * the second, a variant may go only after the pointers to it.
 */
#include "engine/render/shader.h"

#include <sstream>

#include "engine/core/frame_costs.h"
#include "engine/render/gl/program.h"
#include "engine/render/numbers.h"

namespace Engine {
namespace {

template <class T>
T Choose(const std::string& word, std::initializer_list<std::pair<const char*, T>> choices) {
    for (const auto& [name, value] : choices) {
        if (word == name) return value;
    }
    throw FormatError("\"" + word + "\" is not one of the choices");
}

}  // namespace

void RenderState::Set(const std::string& key, const std::string& value) {
    if (key == "queue") {
        queue = Decode<RenderQueue>(value);
    } else if (key == "blend") {
        blend = Choose<Blend>(value, {{"off", Blend::Off}, {"alpha", Blend::Alpha}, {"add", Blend::Add}});
    } else if (key == "cull") {
        cull = Choose<Cull>(value, {{"off", Cull::Off}, {"back", Cull::Back}, {"front", Cull::Front}});
    } else if (key == "zwrite" || key == "ztest") {
        (key == "zwrite" ? writesDepth : testsDepth) = Choose<bool>(value, {{"on", true}, {"off", false}});
    } else {
        throw FormatError("unknown field \"" + key + "\"");
    }
}

Shader::Shader(const std::string& text) {
    std::set<std::string> included;
    AddText(text, included);
    // Text that declares no pass gets a single one, so pass 0 exists for every shader.
    if (passes.empty()) passes.push_back({"BODY"});
}

Shader::~Shader() = default;

void Shader::AddText(const std::string& text, std::set<std::string>& included) {
    constexpr std::string_view PassPrefix = "#pragma pass ";
    constexpr std::string_view KeywordPrefix = "#pragma keyword ";
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Comments go first, so that a directive behind // has no effect.
        line = line.substr(0, line.find("//"));
        if (line.starts_with("#include")) {
            const std::size_t start = line.find('"') + 1;
            const std::string file = line.substr(start, line.rfind('"') - start) + ".glsl";
            const std::optional<std::string> other = Assets().ReadFile(file);
            if (!other) throw FormatError("there is no \"" + file + "\" to include");
            // The name is recorded before the file is parsed, so files that include each other
            // come to an end and each is added once.
            if (included.insert(file).second) AddText(*other, included);
        } else if (line.starts_with(PassPrefix)) {
            AddPass(line.substr(PassPrefix.size()));
        } else if (line.starts_with("#pragma moves_vertices")) {
            movesVertices = true;
        } else if (line.starts_with("#pragma batches")) {
            batches = true;
        } else if (line.starts_with("#pragma alone")) {
            isAlone = true;
        } else if (line.starts_with(KeywordPrefix)) {
            AddKeyword(line.substr(KeywordPrefix.size()));
        } else if (line.starts_with("uniform ")) {
            AddUniform(line);
        } else {
            source += line + '\n';
        }
    }
}

// The first declaration of a name holds, so that a shader can restate a pass of one that it includes.
void Shader::AddPass(const std::string& declaration) {
    ShaderPass pass;
    std::istringstream words(declaration);
    words >> pass.name;
    for (std::string word; words >> word;) {
        // For "glow blend=add once", the name is glow and blend=add splits into key and value. A
        // word without = yields itself as both, because npos + 1 is 0.
        const std::string key = word.substr(0, word.find('='));
        const std::string value = word.substr(word.find('=') + 1);
        if (key == "once") {
            pass.state.oncePerPixel = true;
        } else if (key == "inked") {
            pass.inkedOnly = true;
        } else if (key == "inplace") {
            pass.inPlace = true;
        } else if (key == "coarse") {
            pass.coarse = true;
        } else if (key == "if") {
            pass.condition = value;
        } else {
            pass.state.Set(key, value);
        }
    }
    // A repeated pass is still parsed in full before it is dropped, so a bad word in it throws all
    // the same.
    if (std::ranges::find(passes, pass.name, &ShaderPass::name) == passes.end()) passes.push_back(pass);
}

void Shader::AddKeyword(const std::string& declaration) {
    std::istringstream words(declaration);
    std::string keyword;
    words >> keyword;
    // Creates the entry even if no passes follow; the keyword then counts as read by none.
    std::set<std::string>& readers = keywordPasses[keyword];
    for (std::string pass; words >> pass;) readers.insert(pass);
}

// The language has no initial values for uniforms: they are taken out here.
void Shader::AddUniform(const std::string& line) {
    const std::string declaration = line.substr(0, line.find_first_of("=;"));
    source += declaration + ";\n";

    // The name is the last word before any array bracket: "uniform vec4 _Points[8]" gives _Points.
    std::istringstream words(declaration.substr(0, declaration.find('[')));
    std::string name;
    for (std::string word; words >> word;) name = word;
    const std::string initial = line.substr(declaration.size());
    // Reading starts after the bracket so that the 4 of "vec4(" is not taken for a value. Without
    // a bracket, npos + 1 is 0 and the whole text is read, as for "= 0.5;".
    const std::vector<float> numbers = NumbersIn(initial.substr(initial.find('(') + 1));
    // A lone number fills all four components, as vec4(1) does in the shader language, while
    // vec2(1, 2) becomes (1, 2, 0, 0).
    Vector4 value(numbers.size() == 1 ? numbers[0] : 0);
    for (int i = 0; i < std::min<int>(4, std::ssize(numbers)); ++i) value[i] = numbers[i];
    defaults.SetVector(name, value);
}

Program* Shader::GetProgram(int pass, const std::set<std::string>& keywords) {
    const auto [chosen, isNew] = chosenPrograms[pass].try_emplace(keywords);
    // The entry is null until Compiled returns. If that throws, it stays null, and later calls
    // with these keywords return null instead of compiling again.
    if (isNew) chosen->second = &Compiled(pass, KeywordsReadBy(pass, keywords));
    if (!chosen->second) return nullptr;
    chosen->second->isDrawnSinceShrink = true;
    return chosen->second->program.get();
}

// A program drawn with only on a screen seen once, or in one level, would otherwise hold the driver's memory for good.
void Shader::ShrinkToUse() {
    // Variants without a program are kept, so a shrink does not cause a failed one to be compiled
    // again.
    const auto isDropped = [](const Variant* variant) {
        return variant && variant->program && !variant->isDrawnSinceShrink;
    };
    // These pointers have to go before the variants they point to, because the test reads through
    // them.
    for (auto& [pass, chosen] : chosenPrograms) {
        std::erase_if(chosen, [&](const auto& entry) { return isDropped(entry.second); });
    }
    for (auto& [pass, variants] : programs) {
        std::erase_if(variants, [&](const auto& entry) { return isDropped(&entry.second); });
        // Clearing the mark means that a program outlasts the next shrink only if it is asked for
        // again before then.
        for (auto& [keywords, variant] : variants) variant.isDrawnSinceShrink = false;
    }
}

int Shader::ProgramCount() const {
    int count = 0;
    for (const auto& [pass, variants] : programs) {
        count += static_cast<int>(
            std::ranges::count_if(variants, [](const auto& entry) { return entry.second.program != nullptr; }));
    }
    return count;
}

std::set<std::string> Shader::KeywordsReadBy(int pass, const std::set<std::string>& keywords) const {
    std::set<std::string> read;
    for (const std::string& keyword : keywords) {
        const auto readers = keywordPasses.find(keyword);
        if (readers == keywordPasses.end() || readers->second.contains(passes.at(pass).name)) read.insert(keyword);
    }
    return read;
}

// Each program holds a megabyte or so of the driver's memory, so that materials share one where their keywords differ
// only in what the pass does not read.
Shader::Variant& Shader::Compiled(int pass, const std::set<std::string>& keywords) {
    const auto [entry, isNew] = programs[pass].try_emplace(keywords);
    Variant& variant = entry->second;
    if (!isNew) return variant;

    // The macros stand ahead of the source so that it can test them: pass 0 named BODY gets
    // "#define BODY" and "#define PASS 0", then one line for each keyword.
    std::string macros = fmt::format("#define {}\n#define PASS {}\n", passes.at(pass).name, pass);
    for (const std::string& keyword : keywords) macros += "#define " + keyword + '\n';
    const TimedWork work("compiling", fmt::format("{} {}", AssetPath(), passes.at(pass).name));
    ReadingContent(AssetPath() + ".glsl", Reader(),
                   [&] { variant.program = std::make_unique<Program>(macros + source); });
    return variant;
}

}  // namespace Engine
