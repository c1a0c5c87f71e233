#pragma once

#include "engine/render/property_block.h"

namespace Engine {

class Program;

/// What is drawn before what, among things of one sorting order. Backdrops go before every order.
enum class RenderQueue { Backdrop, Shadow, Opaque, Transparent };
ENUM_NAMES(RenderQueue, Backdrop, Shadow, Opaque, Transparent);

/// How one pass meets what is already drawn.
struct RenderState {
    enum class Blend { Off, Alpha, Add };
    enum class Cull { Off, Back, Front };

    /// Sets "queue", "blend", "cull", "zwrite" or "ztest"; throws `FormatError` for anything else.
    void Set(const std::string& key, const std::string& value);
    bool operator==(const RenderState&) const = default;

    RenderQueue queue = RenderQueue::Opaque;
    Blend blend = Blend::Off;
    Cull cull = Cull::Back;
    bool writesDepth = true;
    bool testsDepth = true;
    bool oncePerPixel = false;
};

struct ShaderPass {
    std::string name;
    RenderState state;
    std::optional<PropertyId> condition;  ///< The pass is skipped while this parameter is 0.
    bool inkedOnly = false;               ///< It draws nothing of a triangle whose corners have no ink.
    bool inPlace = false;                 ///< It draws the corners where they lie, so faces seen side on show nothing.
    bool coarse = false;                  ///< It draws a model's coarser build, as the shadow does.
};

/// Both stages and all passes of a shader, from one ".glsl" file and its includes. It is compiled when first drawn.
class Shader : public Asset {
public:
    explicit Shader(const std::string& text);
    ~Shader() override;

    const std::vector<ShaderPass>& Passes() const { return passes; }
    /// Every uniform that the text declares, with its initial value.
    const PropertyBlock& Defaults() const { return defaults; }
    /// What it draws cannot be culled by the bounds of the mesh.
    bool MovesVertices() const { return movesVertices; }
    /// Meshes drawn with it may be drawn several in one call, with their corners placed in the world beforehand
    /// (`#pragma batches`): it reads the model's matrices only to place corners, normals and grains, and uScreenSize
    /// only to narrow what it draws for a mesh smaller on screen than five times its `_InkWidth`. An includer that
    /// reads more says `#pragma alone`.
    bool Batches() const { return batches && !isAlone; }

    /// Throws a `ContentError` the first time that a variant fails to compile, and gives null from then on. A keyword
    /// that `#pragma keyword NAME PASS...` gives to other passes only is left out, so that the materials with and
    /// without it share this pass's program.
    Program* GetProgram(int pass, const std::set<std::string>& keywords);
    /// Lets go of the programs that have not been drawn with since the last call; they are compiled again when next
    /// drawn. One that failed to compile stays failed.
    void ShrinkToUse() override;
    /// The programs compiled and kept, for all passes.
    int ProgramCount() const;

private:
    struct Variant {
        std::unique_ptr<Program> program;
        bool isDrawnSinceShrink = false;
    };

    void AddText(const std::string& text, std::set<std::string>& included);
    void AddPass(const std::string& declaration);
    void AddUniform(const std::string& line);
    void AddKeyword(const std::string& declaration);
    std::set<std::string> KeywordsReadBy(int pass, const std::set<std::string>& keywords) const;
    Variant& Compiled(int pass, const std::set<std::string>& keywords);

    std::string source;
    std::vector<ShaderPass> passes;
    PropertyBlock defaults;
    bool movesVertices = false;
    bool batches = false;
    bool isAlone = false;
    std::map<std::string, std::set<std::string>> keywordPasses;  ///< The passes that read a keyword, where stated.
    std::map<int, std::map<std::set<std::string>, Variant>> programs;         ///< By the keywords read.
    std::map<int, std::map<std::set<std::string>, Variant*>> chosenPrograms;  ///< By a material's keywords.
};

}  // namespace Engine
