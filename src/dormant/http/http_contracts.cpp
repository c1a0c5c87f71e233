#include "dormant/http/http_contracts.h"

#include "platform/web_request.h"

namespace Http {

HttpRequest& HttpRequest::UseAuthorizationHeader() {
    const std::string credentials = HttpClient->GetHeader(IHttpClient::authorizationHeader).value_or("");
    return credentials.empty() ? *this : SetHeader(IHttpClient::authorizationHeader, credentials);
}

std::string HttpRequest::BuildUrl() const {
    std::string url = Url;
    char separator = '?';
    for (const auto& [key, value] : Parameters) {
        url += std::exchange(separator, '&') + Platform::WebRequest::Escape(key) + '=' +
               Platform::WebRequest::Escape(value);
    }
    return url;
}

void HttpRequest::SetEntityTag(const std::string& eTag) {
    SetHeader("If-None-Match", eTag.starts_with("W/\"") ? eTag : '"' + eTag + '"');
}

const std::string& HttpRequest::Checked(const std::string& key) {
    if (key.empty()) throw ArgumentNullError("key");
    return key;
}

HttpRequest& HttpRequest::Set(Table& table, const std::string& key, const OptionalText& value) {
    Checked(key);
    if (value) table.Set(key, *value);
    return *this;
}

IHttpGetRequest& IHttpGetRequest::IfNonMatch(const OptionalText& eTag) {
    SetEntityTag(eTag.value_or(""));
    return *this;
}

IHttpDownloadFileRequest& IHttpDownloadFileRequest::IfNonMatch(const OptionalText& eTag) {
    if (eTag) SetEntityTag(*eTag);
    return *this;
}

}  // namespace Http
