/*
 * Makes web requests without blocking, on one curl multi handle that the transfers share. Get and
 * Put have Begin set up a Transfer, which holds the easy handle, the response and the callback.
 * Nothing is sent until Pump lets curl work, so Pump must be called again and again; it takes each
 * ended Transfer off the list, and Finish hands the response to the callback.
 */
#include "host/local/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace ludrel {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

std::size_t ReceiveBody(char* data, std::size_t, std::size_t size, void* response) {
  std::string& body = static_cast<HttpResponse*>(response)->body;
  // The limit is 4,194,304 bytes: a body of exactly that size passes, and one more byte makes the
  // request fail instead of cutting the answer short.
  if (body.size() + size > CurlHttp::kMaxBodyBytes) return 0;  // Aborts the transfer.
  body.append(data, size);
  return size;
}

/// Keeps the reason phrase of a line such as "HTTP/1.1 404 Not Found".
std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, void* response) {
  std::string_view line(data, size);
  if (line.starts_with("HTTP/")) {
    line = line.substr(0, line.find_first_of("\r\n"));
    // The phrase starts after the second space: those of the example are at 8 and 12, which leaves
    // "Not Found". "HTTP/2 200" has no second space and gives an empty phrase. After a redirect
    // the last status line wins.
    const std::size_t gap = line.find(' ', line.find(' ') + 1);
    static_cast<HttpResponse*>(response)->status_text = gap == line.npos ? "" : line.substr(gap + 1);
  }
  return size;
}

}  // namespace

struct CurlHttp::Transfer {
  ~Transfer() {
    // The order matters: an easy handle must leave its multi handle before it is cleaned up, and
    // the header list must outlast the handle that uses it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  void Finish(CURLcode result) {
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      response.status = static_cast<int>(status);
    } else {
      // A failure has status 0 and curl's own words, and drops any part of the body that had
      // arrived.
      response = {0, curl_easy_strerror(result), ""};
    }
    done(response);
  }

  CURLM* multi = nullptr;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  std::string upload;
  HttpResponse response;
  Done done;
};

CurlHttp::CurlHttp(std::chrono::milliseconds time_limit) : time_limit_(time_limit) {}

CurlHttp::~CurlHttp() {
  // Each transfer takes itself off multi_, so they go first. Their callbacks are not called.
  transfers_.clear();
  if (multi_) curl_multi_cleanup(multi_);
}

void CurlHttp::Get(const std::string& url, Done done) {
  curl_easy_setopt(Begin(url, std::move(done)).easy, CURLOPT_FOLLOWLOCATION, 1L);
}

void CurlHttp::Put(const std::string& url, std::string body, const std::string& content_type, Done done) {
  Transfer& transfer = Begin(url, std::move(done));
  transfer.upload = std::move(body);
  transfer.headers = curl_slist_append(nullptr, ("Content-Type: " + content_type).c_str());
  curl_easy_setopt(transfer.easy, CURLOPT_CUSTOMREQUEST, "PUT");
  curl_easy_setopt(transfer.easy, CURLOPT_HTTPHEADER, transfer.headers);
  // curl does not copy the body, so it must stay unchanged in the Transfer until the end. The
  // explicit size lets it hold zero bytes.
  curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDS, transfer.upload.data());
  curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.upload.size()));
}

CurlHttp::Transfer& CurlHttp::Begin(const std::string& url, Done done) {
  // Held by pointer, since curl keeps the address of the response while the vector may grow.
  Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>());
  if (!multi_) multi_ = curl_multi_init();
  transfer.multi = multi_;
  transfer.done = std::move(done);

  CURL* easy = transfer.easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(time_limit_.count()));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Otherwise giving up on a slow name look-up waits for the resolver, inside a frame.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, ReceiveBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReceiveHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer.response);
  curl_multi_add_handle(multi_, easy);
  return transfer;
}

void CurlHttp::Pump() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    const auto found = std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
    const std::unique_ptr<Transfer> ended = std::move(*found);
    // Taken off the list before Finish, because the callback may start another request and so
    // change the vector.
    transfers_.erase(found);
    ended->Finish(message->data.result);
  }
}

}  // namespace ludrel
