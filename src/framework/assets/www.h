#pragma once

#include <string>

namespace Modules::General {

/// A read of one packaged file by its address. It is done on a later frame, or at once after `Wait`.
class WWW {
public:
    explicit WWW(std::string url);

    const std::string& Url() const { return url; }
    bool IsDone() const;
    void Wait() { wasAwaited = true; }

    const std::string& Bytes() const { return bytes; }
    const std::string& Text() const { return bytes; }
    /// Empty unless the read failed.
    const std::string& GetError() const { return error; }

private:
    std::string url;
    std::string bytes;
    std::string error;
    int startFrame;
    bool wasAwaited = false;
};

}  // namespace Modules::General
