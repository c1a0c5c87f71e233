#pragma once

#include "engine/render/property_block.h"

namespace Engine {

/// A linked GL program that knows its uniforms.
class Program {
public:
    struct Uniform {
        PropertyId id;
        int location;
        unsigned type;
        int length;
    };

    /// `source` is compiled with VERTEX defined and with FRAGMENT. Throws `FormatError` with the compiler's words.
    explicit Program(const std::string& source);
    Program(const Program&) = delete;
    ~Program();

    void Use() const;
    const std::vector<Uniform>& Uniforms() const { return uniforms; }

    /// For the program in use. Takes numbers, vectors and arrays of them.
    static void Upload(const Uniform& uniform, std::span<const Vector4> values);

private:
    void Attach(unsigned stage, const std::string& text);
    void Link();

    unsigned handle;
    std::vector<Uniform> uniforms;
};

}  // namespace Engine
