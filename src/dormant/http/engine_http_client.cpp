#include "dormant/http/engine_http_client.h"

#include "dormant/http/task_extensions.h"
#include "framework/extensions/string_extension.h"
#include "platform/web_request.h"

namespace Http {
namespace {

using Modules::General::StringExtension::LowerCase;
using Platform::WebRequest;

constexpr int pollMilliseconds = 100;

Table GetResponseHeaders(const WebRequest& request) {
    Table headers = request.ResponseHeaders();
    std::string* eTag = headers.Find("ETag");
    if (!eTag || eTag->starts_with("W/")) return headers;
    eTag->erase(eTag->find_last_not_of('"') + 1);
    eTag->erase(0, eTag->find_first_not_of('"'));
    return headers;
}

TaskOf<HttpResponse> SendWebRequestAsync(WebRequest& request, Table headers, std::stop_token cancellationToken) {
    for (const auto& [name, value] : headers) request.SetHeader(name, value);
    request.Send();
    try {
        while (!request.IsDone()) co_await TaskExtensions::Delay(pollMilliseconds, cancellationToken);
    } catch (...) {
        request.Abort();
        throw;
    }
    if (request.IsNetworkError()) Log::Error("Network exception");
    HttpResponse response{request.ResponseCode(), GetResponseHeaders(request)};
    co_return response;
}

template <class Response>
Response WithContent(HttpResponse response, std::string content) {
    return {std::move(response), std::move(content)};
}

/// Deletes a download's file, however the send ends, unless it is told to keep it.
struct PendingFile {
    ~PendingFile() {
        std::error_code ignored;
        if (!isKept) std::filesystem::remove(path, ignored);
    }

    std::string path;
    bool isKept = false;
};

class HttpGetRequest : public IHttpGetRequest {
public:
    using IHttpGetRequest::IHttpGetRequest;

    TaskOf<HttpGetResponse> SendAsync(std::stop_token cancellationToken) override {
        const auto keepAlive = shared_from_this();
        WebRequest request(BuildUrl());
        const HttpResponse response = co_await SendWebRequestAsync(request, Headers, cancellationToken);
        co_return WithContent<HttpGetResponse>(response, request.Body());
    }
};

class HttpPostRequest : public IHttpPostRequest {
public:
    using IHttpPostRequest::IHttpPostRequest;

    TaskOf<HttpPostResponse> SendAsync(std::stop_token cancellationToken) override {
        const auto keepAlive = shared_from_this();
        WebRequest request(BuildUrl());
        request.SetPostBody(PostData, Headers.GetOr("Content-Type", "application/json"));
        const HttpResponse response = co_await SendWebRequestAsync(request, Headers, cancellationToken);
        co_return WithContent<HttpPostResponse>(response, request.Body());
    }
};

class HttpDownloadFileRequest : public IHttpDownloadFileRequest {
public:
    using IHttpDownloadFileRequest::IHttpDownloadFileRequest;

    TaskOf<HttpDownloadFileResponse> SendAsync(std::stop_token cancellationToken) override {
        const auto keepAlive = shared_from_this();
        WebRequest request(BuildUrl());
        request.SetOutputFile(OutputPath);
        PendingFile file{OutputPath};
        const HttpResponse response = co_await SendWebRequestAsync(request, Headers, cancellationToken);
        const int code = response.ResponseCode;
        file.isKept = code > 0 && code != HttpResponseCode::NotModified && code < HttpResponseCode::BadRequest;
        co_return WithContent<HttpDownloadFileResponse>(response, OutputPath);
    }
};

}  // namespace

template <class Request>
std::shared_ptr<Request> EngineHttpClient::Create(const std::string& url) {
    if (url.empty()) throw ArgumentError("The URL is empty.");
    const std::string complete = url.starts_with('/') ? Endpoint + url : url;
    Table own;
    for (const auto& [name, value] : headers) {
        if (IsUnderEndpoint(complete) || LowerCase(name) != LowerCase(authorizationHeader)) own.Set(name, value);
    }
    return std::make_shared<Request>(this, complete, std::move(own));
}

bool EngineHttpClient::IsUnderEndpoint(const std::string& url) const {
    return url == Endpoint || url.starts_with(Endpoint + '/') || url.starts_with(Endpoint + '?');
}

std::shared_ptr<IHttpGetRequest> EngineHttpClient::Get(const std::string& url) {
    return Create<HttpGetRequest>(url);
}

std::shared_ptr<IHttpPostRequest> EngineHttpClient::Post(const std::string& url, std::string postData) {
    const auto request = Create<HttpPostRequest>(url);
    request->PostData = std::move(postData);
    return request;
}

std::shared_ptr<IHttpDownloadFileRequest> EngineHttpClient::DownloadFile(const std::string& url,
                                                                         std::string outputPath) {
    const auto request = Create<HttpDownloadFileRequest>(url);
    request->OutputPath = std::move(outputPath);
    return request;
}

}  // namespace Http
