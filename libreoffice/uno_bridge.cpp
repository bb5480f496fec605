#include "uno_bridge.h"

#include <csignal>
#include <mutex>

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <cppuhelper/exc_hlp.hxx>
#include <rtl/bootstrap.hxx>

#include "libreoffice_host.h"

namespace sa {

namespace {

namespace css = ::com::sun::star;

// The local UNO environment: the office's own type and service registries,
// so that the bridge knows every office type it marshals.
uno::Reference<uno::XComponentContext> LocalContext() {
    static std::once_flag once;
    static uno::Reference<uno::XComponentContext> context;
    static std::string failure;
    std::call_once(once, [] {
        // A write to the pipe of an office that has just died must turn into
        // an error of the call, not end the tool with SIGPIPE.
        struct sigaction old {};
        if (sigaction(SIGPIPE, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) {
            std::signal(SIGPIPE, SIG_IGN);
        }
        try {
            const OUString program("file://" SOLID_AREA_OFFICE_PROGRAM_DIR);
            rtl::Bootstrap::set("URE_MORE_TYPES", program + "/types/offapi.rdb");
            context = cppu::defaultBootstrap_InitialComponentContext(program + "/unorc");
        } catch (const uno::Exception& e) {
            failure = Utf8(e.Message);
        }
    });
    if (!context.is()) {
        throw SpreadsheetError("LibreOfficeとの連携を準備できませんでした。",
                               "UNO environment: " + failure);
    }
    return context;
}

} // namespace

std::string Utf8(const OUString& s) {
    return OUStringToOString(s, RTL_TEXTENCODING_UTF8).getStr();
}

void ThrowCaughtUnoException(const char* text) {
    const uno::Any caught = cppu::getCaughtException();
    std::string detail = "LibreOffice: " + Utf8(caught.getValueTypeName());
    uno::Exception e;
    if ((caught >>= e) && !e.Message.isEmpty()) {
        detail += ": " + Utf8(e.Message);
    }
    // A disposed bridge or object: the office has gone away (closed, ended
    // or killed), and nothing held from it answers again.
    if (caught.isExtractableTo(cppu::UnoType<css::lang::DisposedException>::get())) {
        throw SpreadsheetError(kCalcConnectionLostText, detail, true);
    }
    throw SpreadsheetError(text, detail);
}

std::shared_ptr<OfficeBridge> TryConnect(const std::string& pipeName) {
    const uno::Reference<uno::XComponentContext> local = LocalContext();
    return Guarded("LibreOfficeに接続できませんでした。", [&]() -> std::shared_ptr<OfficeBridge> {
        const auto resolver = css::bridge::UnoUrlResolver::create(local);
        const OUString url = "uno:pipe,name=" + OUString::fromUtf8(pipeName.c_str()) +
                             ";urp;StarOffice.ComponentContext";
        try {
            auto bridge = std::make_shared<OfficeBridge>();
            bridge->context.set(resolver->resolve(url), uno::UNO_QUERY_THROW);
            bridge->desktop = css::frame::Desktop::create(bridge->context);
            return bridge;
        } catch (const css::connection::NoConnectException&) {
            return nullptr;
        } catch (const css::lang::DisposedException&) {
            // An office that is still setting up its acceptor may drop a
            // fresh connection: not there yet, try again.
            return nullptr;
        }
    });
}

bool BridgeAlive(const OfficeBridge& bridge) {
    try {
        // Any remote call fails at once on a disposed bridge.
        bridge.desktop->getCurrentComponent();
        return true;
    } catch (const uno::Exception&) {
        return false;
    }
}

} // namespace sa
