#pragma once
// The UNO side of the layer (internal: office types appear only below this
// header). One OfficeBridge is one connection to one office over its named
// pipe; the workbook objects share it. Every UNO exception is turned into a
// SpreadsheetError by Guarded, so no office type escapes the layer.

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <rtl/ustring.hxx>

#include "spreadsheet.h"

namespace sa {

namespace uno = ::com::sun::star::uno;
using ::rtl::OString;
using ::rtl::OUString;

// The connection; destroyed when the last workbook object drops it.
struct OfficeBridge {
    uno::Reference<uno::XComponentContext> context;
    uno::Reference<::com::sun::star::frame::XDesktop2> desktop;
};

// Connects to the office accepting on pipeName. Returns nullptr when nothing
// accepts there (yet); throws SpreadsheetError for any other failure.
std::shared_ptr<OfficeBridge> TryConnect(const std::string& pipeName);

// Tries TryConnect until it succeeds or the timeout passes; nullptr then.
// poll() runs between attempts (for example to watch a started process) and
// may throw to give up early.
template <class Poll>
std::shared_ptr<OfficeBridge> ConnectWithin(const std::string& pipeName,
                                            std::chrono::milliseconds timeout, Poll poll);

// The bridge is still usable (the office has not gone away).
bool BridgeAlive(const OfficeBridge& bridge);

inline OUString ToOUString(const std::u16string& s) {
    // sal_Unicode is a 16-bit integer type in the SDK, char16_t in ours.
    return OUString(reinterpret_cast<const sal_Unicode*>(s.data()),
                    static_cast<sal_Int32>(s.size()));
}
inline std::u16string FromOUString(const OUString& s) {
    return std::u16string(reinterpret_cast<const char16_t*>(s.getStr()),
                          static_cast<std::size_t>(s.getLength()));
}
std::string Utf8(const OUString& s);

// Runs body; a UNO exception becomes a SpreadsheetError with text, the
// plain Japanese sentence saying what could not be done, and the exception's
// type and message as its detail. A lost connection says so whatever the step.
[[noreturn]] void ThrowCaughtUnoException(const char* text);
template <class Body> auto Guarded(const char* text, Body body) -> decltype(body()) {
    try {
        return body();
    } catch (const uno::Exception&) {
        ThrowCaughtUnoException(text);
    }
}

template <class Poll>
std::shared_ptr<OfficeBridge> ConnectWithin(const std::string& pipeName,
                                            std::chrono::milliseconds timeout, Poll poll) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (auto bridge = TryConnect(pipeName)) {
            return bridge;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return nullptr;
        }
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

} // namespace sa
