#pragma once

#include <stop_token>

#include "engine/engine.h"

/// Status codes are never errors here. A send that is cancelled ends with a `CanceledError`.
namespace Http {

using Table = OrderedMap<std::string, std::string>;
using OptionalText = std::optional<std::string>;

inline OptionalText Lookup(const Table& table, const std::string& key) {
    return table.Contains(key) ? OptionalText(table.At(key)) : std::nullopt;
}

struct HttpResponseCode {
    static constexpr int Ok = 200;
    static constexpr int NotModified = 304;
    static constexpr int BadRequest = 400;
};

struct HttpResponse {
    OptionalText GetHeader(const std::string& key) const { return Lookup(Headers, key); }
    /// Without its quotes; a weak tag is whole.
    OptionalText ETag() const { return GetHeader("ETag"); }

    int ResponseCode = 0;  ///< 0 when no whole response came.
    Table Headers;
};

struct HttpGetResponse : HttpResponse {
    std::string Body;
};

struct HttpPostResponse : HttpResponse {
    std::string Body;
};

struct HttpDownloadFileResponse : HttpResponse {
    std::string OutputPath;  ///< Also when no file is left there.
};

// Responses are plain values, so their contracts are the values themselves.
using IHttpResponse = HttpResponse;
using IHttpGetResponse = HttpGetResponse;
using IHttpPostResponse = HttpPostResponse;
using IHttpDownloadFileResponse = HttpDownloadFileResponse;

/// Something that can be sent as often as needed. It is made by `make_shared`, and a send keeps it alive.
template <class T>
class IHttpOperation : public std::enable_shared_from_this<IHttpOperation<T>> {
public:
    using Response = T;

    virtual ~IHttpOperation() = default;

    virtual TaskOf<T> SendAsync(std::stop_token cancellationToken = {}) = 0;
};

/// An operation around another one.
template <class T>
class IHttpPolicy : public IHttpOperation<T> {};

class IHttpClient;

/// What a request is, whatever its response.
class HttpRequest {
public:
    HttpRequest(Ref<IHttpClient> client, std::string url, Table headers)
        : HttpClient(std::move(client)), Url(std::move(url)), Headers(std::move(headers)) {}

    OptionalText GetHeader(const std::string& key) const { return Lookup(Headers, Checked(key)); }
    OptionalText GetParameter(const std::string& key) const { return Lookup(Parameters, Checked(key)); }
    /// These do nothing without a value.
    HttpRequest& SetHeader(const std::string& key, const OptionalText& value) { return Set(Headers, key, value); }
    HttpRequest& SetParameter(const std::string& key, const OptionalText& value) { return Set(Parameters, key, value); }
    HttpRequest& SetParameter(const std::string& key, int number) { return SetParameter(key, std::to_string(number)); }
    /// Sends the client's credentials even to an address outside its endpoint.
    HttpRequest& UseAuthorizationHeader();

    /// The address with its query.
    std::string BuildUrl() const;

    const Ref<IHttpClient> HttpClient;
    const std::string Url;
    Table Headers;  ///< Its own, starting as a copy of the client's.
    Table Parameters;

protected:
    void SetEntityTag(const std::string& eTag);

private:
    static const std::string& Checked(const std::string& key);
    HttpRequest& Set(Table& table, const std::string& key, const OptionalText& value);
};

template <class T>
class IHttpRequest : public HttpRequest, public IHttpOperation<T> {
public:
    using HttpRequest::HttpRequest;
};

class IHttpGetRequest : public IHttpRequest<HttpGetResponse> {
public:
    using IHttpRequest::IHttpRequest;

    /// Without a tag, an empty one is sent.
    IHttpGetRequest& IfNonMatch(const OptionalText& eTag);
};

class IHttpPostRequest : public IHttpRequest<HttpPostResponse> {
public:
    using IHttpRequest::IHttpRequest;

    std::string PostData;  ///< Sent as JSON, unless the "Content-Type" header says otherwise.
};

class IHttpDownloadFileRequest : public IHttpRequest<HttpDownloadFileResponse> {
public:
    using IHttpRequest::IHttpRequest;

    /// Does nothing without a tag.
    IHttpDownloadFileRequest& IfNonMatch(const OptionalText& eTag);

    std::string OutputPath;
};

class IHttpClient {
public:
    static constexpr const char* authorizationHeader = "Authorization";

    virtual ~IHttpClient() = default;

    virtual Table& Headers() = 0;
    virtual std::shared_ptr<IHttpGetRequest> Get(const std::string& url) = 0;
    virtual std::shared_ptr<IHttpPostRequest> Post(const std::string& url, std::string postData = {}) = 0;
    virtual std::shared_ptr<IHttpDownloadFileRequest> DownloadFile(const std::string& url, std::string outputPath) = 0;

    OptionalText GetHeader(const std::string& key) { return Lookup(Headers(), key); }
    void SetHeader(const std::string& key, const std::string& value) { Headers().Set(key, value); }
    /// The token is the encoded credentials.
    void SetBasicAuthorizationToken(const std::string& token) { SetHeader(authorizationHeader, "Basic " + token); }
};

}  // namespace Http
