#pragma once

#include "engine/engine.h"

namespace Platform {

/// One real HTTP exchange, which makes progress only while it is polled. It speaks http and https alone, checks
/// certificates, and is aborted by its destruction.
class WebRequest {
public:
    using Headers = OrderedMap<std::string, std::string>;

    /// A GET, unless it is given a body.
    explicit WebRequest(const std::string& url);
    WebRequest(const WebRequest&) = delete;
    ~WebRequest();

    void SetPostBody(const std::string& body, const std::string& contentType);
    /// Writes the response's body to a new file in place of keeping it. Throws `IoError`.
    void SetOutputFile(const std::string& path);
    /// Names match in any case. A line break in either is an `ArgumentError`.
    void SetHeader(const std::string& name, const std::string& value);

    void Send();
    /// Moves the exchange on without waiting.
    bool IsDone();
    void Abort();

    /// No response came, or it was cut short.
    bool IsNetworkError() const;
    /// 0 after a network error.
    int ResponseCode() const;
    const Headers& ResponseHeaders() const;
    const std::string& Body() const;

    /// Percent-encodes a part of a query.
    static std::string Escape(std::string_view text);

private:
    struct Transfer;

    std::unique_ptr<Transfer> transfer;
};

}  // namespace Platform
