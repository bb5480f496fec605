/*
 * Connects the spreadsheet interface to Excel through COM. Starting Excel and attaching to a
 * running one both resolve the configured ProgID to a class id first, then obtain an IDispatch and
 * pass it to MakeExcelApplication with a share of the apartment, so the application may outlive
 * the host. Placing and raising windows goes to the excel_windows functions, with handles
 * converted at the boundary. A COM call that fails here becomes a ComError with a Japanese
 * message, a technical detail and the HRESULT.
 */
#include "excel_com_host.h"

#include <objbase.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "com_apartment.h"
#include "com_dispatch.h"
#include "excel_objects.h"
#include "excel_windows.h"

namespace sa {

namespace {

using com::ComError;
using com::Dispatch;
using com::Ref;
using com::Utf8;

// A handle is a pointer, so it passes through uintptr_t on its way to DesktopWindow; AsHwnd takes
// the same two steps backwards.
DesktopWindow AsDesktopWindow(HWND window) {
    return static_cast<DesktopWindow>(reinterpret_cast<std::uintptr_t>(window));
}

HWND AsHwnd(DesktopWindow window) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}

class ExcelComHost final : public SpreadsheetHost {
public:
    explicit ExcelComHost(ExcelComSettings settings)
        : apartment_(std::make_shared<com::Apartment>()), settings_(std::move(settings)) {}

    std::string ConnectionLostText() const override { return com::kLostConnectionText; }
    std::u16string WorkbookFilter() const override { return kExcelWorkbookFilter; }
    // Only the lookup's exception matters here; the id itself is dropped and Excel is not started.
    void EnsureInstalled() override { ClassId(); }

    std::unique_ptr<Application> CreateApplication() override {
        const CLSID clsid = ClassId();
        Ref<IDispatch> app;
        const HRESULT hr =
            CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER,
                             IID_IDispatch, reinterpret_cast<void**>(app.Put()));
        // A success code without an object is reported as E_NOINTERFACE, so the error never
        // carries a success code.
        if (FAILED(hr) || !app) {
            throw ComError("エクセルを起動できませんでした。",
                           "CoCreateInstance(" + Utf8(settings_.progId) +
                               "): " + com::DescribeResult(FAILED(hr) ? hr : E_NOINTERFACE),
                           FAILED(hr) ? hr : E_NOINTERFACE);
        }
        return MakeExcelApplication(apartment_, Dispatch(std::move(app), u"Application"));
    }

    std::unique_ptr<Application> RunningApplication() override {
        const CLSID clsid = ClassId();
        // The running-object table gives only an IUnknown, so IDispatch has to be asked for. When
        // the lookup fails, hr keeps its code and app stays empty for the check below.
        Ref<IUnknown> running;
        HRESULT hr = GetActiveObject(clsid, nullptr, running.Put());
        Ref<IDispatch> app;
        if (SUCCEEDED(hr) && running) {
            hr = running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(app.Put()));
        }
        if (FAILED(hr) || !app) {
            throw ComError(
                "起動しているエクセルに接続できませんでした。エクセルのウィンドウを一度クリック"
                "してから、もう一度お試しください。",
                "GetActiveObject(" + Utf8(settings_.progId) +
                    "): " + com::DescribeResult(FAILED(hr) ? hr : E_NOINTERFACE),
                FAILED(hr) ? hr : E_NOINTERFACE);
        }
        return MakeExcelApplication(apartment_, Dispatch(std::move(app), u"Application"));
    }

    // Searches the desktop without needing an Application, so it can find an Excel this host never
    // connected to; WorkbookWindow asks the given application instead.
    std::optional<DesktopWindow> FindMainWindow() override {
        const std::optional<HWND> window = FindExcelWindow();
        return window ? std::optional<DesktopWindow>(AsDesktopWindow(*window)) : std::nullopt;
    }

    std::optional<DesktopWindow> WorkbookWindow(Application& application) override {
        const std::optional<HWND> window = ExcelMainWindow(application);
        return window ? std::optional<DesktopWindow>(AsDesktopWindow(*window)) : std::nullopt;
    }

    void PlaceInWorkArea(DesktopWindow window, const DesktopRect& toolFrame) override {
        PlaceWindowBesideTool(AsHwnd(window), toolFrame);
    }

    void RaiseWindowTitled(const std::u16string& title) override { RaiseWindowByTitle(title); }

private:
    CLSID ClassId() const {
        CLSID clsid{};
        const HRESULT hr = CLSIDFromProgID(com::Wide(settings_.progId), &clsid);
        if (FAILED(hr)) {
            throw ComError(
                "エクセルが見つかりません。Microsoft Excel "
                "がインストールされているか確かめてください。",
                "CLSIDFromProgID(" + Utf8(settings_.progId) + "): " + com::DescribeResult(hr), hr);
        }
        return clsid;
    }

    com::ApartmentRef apartment_;
    ExcelComSettings settings_;
};

} // namespace

std::unique_ptr<SpreadsheetHost> MakeExcelComHost(ExcelComSettings settings) {
    return std::make_unique<ExcelComHost>(std::move(settings));
}

} // namespace sa
