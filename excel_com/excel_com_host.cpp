#include "excel_com_host.h"

#include <objbase.h>

#include "com_dispatch.h"
#include "text_number.h"

namespace sa {

namespace {

using com::ComError;
using com::Dispatch;
using com::Ref;
using com::Utf8;
using com::Variant;

constexpr char kSelectionText[] = "エクセルで選択しているセルを読めませんでした。"
                                  "セルを選んでから、もう一度お試しください。";
constexpr char kBusyText[] =
    "エクセルが応答しません。セルの編集中であれば確定してから、もう一度お試しください。";

// Runs an automation step; a failure gets the step's plain Japanese text in
// front of its technical detail (a lost connection says so whatever the step).
template <class F> auto Guarded(const char* text, F&& step) -> decltype(step()) {
    try {
        return step();
    } catch (const ComError& e) {
        if (e.Result() == S_OK) {
            throw; // already says what went wrong
        }
        const char* shown = e.ConnectionLost()                  ? com::kLostConnectionText
                            : e.Result() == RPC_E_CALL_REJECTED ? kBusyText
                                                                : text;
        throw ComError(shown, e.Detail(), e.Result());
    }
}

// COM objects end in their own Release, never through a pointer to the
// interface, which has no virtual destructor by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// Excel refuses calls while the user edits a cell or a dialog is open; such
// calls are retried for a while before they fail.
class RetryingMessageFilter final : public IMessageFilter {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IMessageFilter) {
            *out = static_cast<IMessageFilter*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }
    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
        return SERVERCALL_ISHANDLED;
    }
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD elapsedMs, DWORD type) override {
        constexpr DWORD kGiveUpMs = 10000;
        constexpr DWORD kRetryAfterMs = 200;
        if (type == SERVERCALL_RETRYLATER && elapsedMs < kGiveUpMs) {
            return kRetryAfterMs;
        }
        return static_cast<DWORD>(-1); // cancel: the call fails
    }
    DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override {
        return PENDINGMSG_WAITDEFPROCESS;
    }

private:
    ULONG references_ = 1;
};
#pragma GCC diagnostic pop

// COM on this thread for as long as anything made by the host lives.
class Apartment {
public:
    Apartment() {
        const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        // RPC_E_CHANGED_MODE: already initialised otherwise; usable as it is.
        initialised_ = SUCCEEDED(hr);
        if (initialised_) {
            auto* filter = new RetryingMessageFilter;
            if (SUCCEEDED(CoRegisterMessageFilter(filter, previous_.Put()))) {
                filterRegistered_ = true;
            }
            filter->Release();
        }
    }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
    ~Apartment() {
        if (filterRegistered_) {
            Ref<IMessageFilter> ours;
            CoRegisterMessageFilter(previous_.Get(), ours.Put());
        }
        previous_.Reset();
        if (initialised_) {
            CoUninitialize();
        }
    }

private:
    bool initialised_ = false;
    bool filterRegistered_ = false;
    Ref<IMessageFilter> previous_;
};

using ApartmentRef = std::shared_ptr<Apartment>;

std::u16string Address(CellPos cell) {
    return ExcelColumnName(cell.column) + IntToText(cell.row);
}

std::int32_t ToInt(const Variant& value, const char* what) {
    Variant converted;
    const HRESULT hr =
        VariantChangeType(converted.Put(), const_cast<VARIANT*>(&value.Raw()), 0, VT_I4);
    if (FAILED(hr)) {
        throw ComError("エクセルから読んだ値が数ではありません。",
                       std::string(what) + ": " + com::DescribeResult(hr), hr);
    }
    return converted.Raw().lVal;
}

std::u16string ToText(const Variant& value, const char* what) {
    Variant converted;
    const HRESULT hr =
        VariantChangeType(converted.Put(), const_cast<VARIANT*>(&value.Raw()), 0, VT_BSTR);
    if (FAILED(hr)) {
        throw ComError("エクセルから読んだ値が文字列ではありません。",
                       std::string(what) + ": " + com::DescribeResult(hr), hr);
    }
    const BSTR s = converted.Raw().bstrVal;
    return s == nullptr ? std::u16string()
                        : std::u16string(reinterpret_cast<const char16_t*>(s), SysStringLen(s));
}

bool IsObject(const Variant& value) {
    const VARIANT& v = value.Raw();
    return (v.vt == VT_DISPATCH && v.pdispVal != nullptr) ||
           (v.vt == VT_UNKNOWN && v.punkVal != nullptr);
}

// rows x columns texts, row by row, as a 1-based two-dimensional array of
// VARIANT(BSTR): the first dimension is the row, as Excel reads Range.Value.
Variant TextArray(std::int32_t rows, std::int32_t columns,
                  const std::vector<std::u16string>& texts) {
    SAFEARRAYBOUND bounds[2];
    bounds[0].lLbound = 1;
    bounds[0].cElements = static_cast<ULONG>(rows);
    bounds[1].lLbound = 1;
    bounds[1].cElements = static_cast<ULONG>(columns);
    SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
    if (array == nullptr) {
        throw ComError("メモリが足りません。", "SafeArrayCreate", E_OUTOFMEMORY);
    }
    Variant owner = Variant::AdoptArray(array); // frees the array on a throw
    VARIANT* cells = nullptr;
    const HRESULT hr = SafeArrayAccessData(array, reinterpret_cast<void**>(&cells));
    if (FAILED(hr)) {
        throw ComError("メモリが足りません。", "SafeArrayAccessData: " + com::DescribeResult(hr),
                       hr);
    }
    // The first dimension varies fastest: element (r, c) sits at c * rows + r.
    bool allocated = true;
    for (std::int32_t r = 0; r < rows && allocated; ++r) {
        for (std::int32_t c = 0; c < columns; ++c) {
            const std::u16string& text =
                texts[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(c)];
            VARIANT& cell = cells[static_cast<std::size_t>(c) * static_cast<std::size_t>(rows) +
                                  static_cast<std::size_t>(r)];
            cell.bstrVal = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                                             static_cast<UINT>(text.size()));
            if (cell.bstrVal == nullptr) {
                allocated = false;
                break;
            }
            cell.vt = VT_BSTR;
        }
    }
    SafeArrayUnaccessData(array);
    if (!allocated) {
        throw ComError("メモリが足りません。", "SysAllocStringLen", E_OUTOFMEMORY);
    }
    return owner;
}

class ComWorksheet final : public Worksheet {
public:
    ComWorksheet(ApartmentRef apartment, Dispatch sheet)
        : apartment_(std::move(apartment)), sheet_(std::move(sheet)) {}

    void SetRangeTextFormat(const std::u16string& first, const std::u16string& last) override {
        Guarded("セルの表示形式を文字列にできませんでした。", [&] {
            sheet_.GetObject(u"Range", u"Range", first, last).Put(u"NumberFormatLocal", u"@");
        });
    }

    void SetCellRightAligned(std::int32_t row, std::int32_t column) override {
        Guarded("セルを右揃えにできませんでした。", [&] {
            sheet_.GetObject(u"Cells", u"Range", row, column)
                .Put(u"HorizontalAlignment", kExcelAlignRight);
        });
    }

    void SetCellText(std::int32_t row, std::int32_t column, const std::u16string& text) override {
        Guarded("セルに書き込めませんでした。",
                [&] { sheet_.GetObject(u"Cells", u"Range", row, column).Put(u"Value", text); });
    }

    void Activate() override {
        Guarded("ワークシートを選べませんでした。", [&] { sheet_.Call(u"Activate"); });
    }

    void SetRangeRightAligned(CellPos first, CellPos last) override {
        if (first.row > last.row || first.column > last.column) {
            return;
        }
        Guarded("セルを右揃えにできませんでした。", [&] {
            sheet_.GetObject(u"Range", u"Range", Address(first), Address(last))
                .Put(u"HorizontalAlignment", kExcelAlignRight);
        });
    }

    // One array into one range: Excel takes each BSTR as typed text, so in
    // cells formatted "@" a text that looks like a number stays a text, and
    // "" leaves its cell empty, as writing it cell by cell would.
    void SetBlockTexts(CellPos topLeft, std::int32_t rows, std::int32_t columns,
                       const std::vector<std::u16string>& texts) override {
        if (rows <= 0 || columns <= 0) {
            return;
        }
        if (texts.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) {
            throw SpreadsheetError("書き込むセルの数が合いません。",
                                   "block of " + std::to_string(texts.size()) + " texts for " +
                                       std::to_string(rows) + " x " + std::to_string(columns));
        }
        Guarded("セルに書き込めませんでした。", [&] {
            Variant values = TextArray(rows, columns, texts);
            const CellPos last{topLeft.row + rows - 1, topLeft.column + columns - 1};
            sheet_.GetObject(u"Range", u"Range", Address(topLeft), Address(last))
                .Put(u"Value", std::move(values));
        });
    }

private:
    ApartmentRef apartment_;
    Dispatch sheet_;
};

class ComWorkbook final : public Workbook {
public:
    ComWorkbook(ApartmentRef apartment, Dispatch book)
        : apartment_(std::move(apartment)), book_(std::move(book)) {}

    std::unique_ptr<Worksheet> FirstWorksheet() override {
        return Guarded("ブックの最初のワークシートを取得できませんでした。", [&] {
            return std::make_unique<ComWorksheet>(apartment_,
                                                  book_.GetObject(u"Worksheets", u"Worksheet", 1));
        });
    }

    // Close without arguments: Excel itself asks the user about unsaved
    // changes, so nothing is discarded silently.
    void Close() override {
        Guarded("ブックを閉じられませんでした。", [&] { book_.Call(u"Close"); });
    }

    void Activate() override {
        Guarded("ブックを前面に出せませんでした。", [&] { book_.Call(u"Activate"); });
    }

private:
    ApartmentRef apartment_;
    Dispatch book_;
};

class ComApplication final : public Application {
public:
    ComApplication(ApartmentRef apartment, Dispatch app)
        : apartment_(std::move(apartment)), app_(std::move(app)) {}

    std::unique_ptr<Workbook> AddWorkbook() override {
        return Guarded("新しいブックを作れませんでした。", [&] {
            return Book(app_.GetObject(u"Workbooks", u"Workbooks").CallObject(u"Add", u"Workbook"));
        });
    }

    std::unique_ptr<Workbook> OpenWorkbook(const std::u16string& path) override {
        return Guarded("ブックを開けませんでした。", [&] {
            return Book(
                app_.GetObject(u"Workbooks", u"Workbooks").CallObject(u"Open", u"Workbook", path));
        });
    }

    void SetVisible(bool visible) override {
        Guarded("エクセルのウィンドウを表示できませんでした。",
                [&] { app_.Put(u"Visible", Variant::Bool(visible)); });
    }

    std::u16string Caption() override {
        return Guarded("エクセルのウィンドウの題名を読めませんでした。",
                       [&] { return ToText(app_.Get(u"Caption"), "Application.Caption"); });
    }

    std::unique_ptr<Workbook> ActiveWorkbook() override {
        return Guarded("開いているブックを取得できませんでした。", [&] {
            Variant book = app_.Get(u"ActiveWorkbook");
            if (!IsObject(book)) {
                throw ComError("エクセルで開いているブックがありません。",
                               "Application.ActiveWorkbook: Nothing", S_OK);
            }
            return Book(Dispatch(AsDispatch(book), u"Workbook"));
        });
    }

    CellPos SelectionFirstCell() override {
        return Guarded(kSelectionText, [&] {
            Variant selection = app_.Get(u"Selection");
            if (!IsObject(selection)) {
                throw ComError("エクセルでセルが選択されていません。セルを選んでから、もう一度お試"
                               "しください。",
                               "Application.Selection: Nothing", S_OK);
            }
            const Dispatch cell =
                Dispatch(AsDispatch(selection), u"Selection").GetObject(u"Cells", u"Range", 1);
            const std::int32_t row = ToInt(cell.Get(u"Row"), "Range.Row");
            const std::int32_t column = ToInt(cell.Get(u"Column"), "Range.Column");
            return CellPos{row, column};
        });
    }

    std::unique_ptr<Worksheet> SelectionSheet() override {
        return Guarded("エクセルで選択しているシートを取得できませんでした。",
                       [&]() -> std::unique_ptr<Worksheet> {
                           Variant selection = app_.Get(u"Selection");
                           if (!IsObject(selection)) {
                               return nullptr;
                           }
                           return std::make_unique<ComWorksheet>(
                               apartment_, Dispatch(AsDispatch(selection), u"Selection")
                                               .GetObject(u"Worksheet", u"Worksheet"));
                       });
    }

    // Excel's main window (Application.Hwnd); nothing when it has none.
    std::optional<HWND> MainWindow() {
        const std::int32_t handle = Guarded("エクセルのウィンドウを見つけられませんでした。", [&] {
            return ToInt(app_.Get(u"Hwnd"), "Application.Hwnd");
        });
        // A window handle keeps its meaning in 32 bits, as Excel returns it.
        const HWND window = reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle));
        return handle != 0 && IsWindow(window) ? std::optional<HWND>(window) : std::nullopt;
    }

    // A cheap read that any live Excel answers, whatever it is doing.
    bool Alive() override {
        try {
            app_.Get(u"Visible");
            return true;
        } catch (const ComError& e) {
            return !e.ConnectionLost();
        } catch (...) {
            return true;
        }
    }

private:
    std::unique_ptr<Workbook> Book(Dispatch book) {
        return std::make_unique<ComWorkbook>(apartment_, std::move(book));
    }

    static Ref<IDispatch> AsDispatch(const Variant& value) {
        const VARIANT& v = value.Raw();
        IUnknown* unknown = v.vt == VT_DISPATCH ? v.pdispVal : v.punkVal;
        Ref<IDispatch> object;
        const HRESULT hr =
            unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(object.Put()));
        if (FAILED(hr)) {
            throw ComError("エクセルの操作に失敗しました。",
                           "QueryInterface(IDispatch): " + com::DescribeResult(hr), hr);
        }
        return object;
    }

    ApartmentRef apartment_;
    Dispatch app_;
};

class ExcelComHost final : public SpreadsheetHost {
public:
    explicit ExcelComHost(ExcelComSettings settings)
        : apartment_(std::make_shared<Apartment>()), settings_(std::move(settings)) {}

    std::string ConnectionLostText() const override { return com::kLostConnectionText; }
    std::u16string WorkbookFilter() const override { return kExcelWorkbookFilter; }
    void EnsureInstalled() override { ClassId(); }

    std::unique_ptr<Application> CreateApplication() override {
        const CLSID clsid = ClassId();
        Ref<IDispatch> app;
        const HRESULT hr =
            CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER,
                             IID_IDispatch, reinterpret_cast<void**>(app.Put()));
        if (FAILED(hr) || !app) {
            throw ComError("エクセルを起動できませんでした。",
                           "CoCreateInstance(" + Utf8(settings_.progId) +
                               "): " + com::DescribeResult(FAILED(hr) ? hr : E_NOINTERFACE),
                           FAILED(hr) ? hr : E_NOINTERFACE);
        }
        return std::make_unique<ComApplication>(apartment_,
                                                Dispatch(std::move(app), u"Application"));
    }

    std::unique_ptr<Application> RunningApplication() override {
        const CLSID clsid = ClassId();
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
        return std::make_unique<ComApplication>(apartment_,
                                                Dispatch(std::move(app), u"Application"));
    }

    std::optional<DesktopWindow> FindMainWindow() override {
        const HWND window = FindWindowW(L"XLMAIN", nullptr);
        if (window == nullptr) {
            return std::nullopt;
        }
        return static_cast<DesktopWindow>(reinterpret_cast<std::uintptr_t>(window));
    }

    std::optional<DesktopWindow> WorkbookWindow(Application& application) override {
        auto* excel = dynamic_cast<ComApplication*>(&application);
        const std::optional<HWND> window = excel != nullptr ? excel->MainWindow() : std::nullopt;
        if (!window) {
            return std::nullopt;
        }
        return static_cast<DesktopWindow>(reinterpret_cast<std::uintptr_t>(*window));
    }

    void PlaceInWorkArea(DesktopWindow handle, const DesktopRect& toolFrame) override {
        const HWND window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
        RECT area{};
        if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
            area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        }
        // A minimised or maximised window would not take the new place.
        if (IsIconic(window) || IsZoomed(window)) {
            ShowWindow(window, SW_RESTORE);
        }
        // The window rectangle is the frame, title bar and borders included.
        const DesktopRect place = SpreadsheetFrameBesideTool(
            {area.left, area.top, area.right - area.left, area.bottom - area.top}, toolFrame);
        MoveWindow(window, place.left, place.top, place.width, place.height, TRUE);
        ShowWindow(window, SW_SHOW);
        Raise(window);
    }

    void RaiseWindowTitled(const std::u16string& title) override {
        const HWND window = FindWindowW(nullptr, com::Wide(title));
        if (window != nullptr) {
            Raise(window);
        }
    }

private:
    static void Raise(HWND window) {
        SetForegroundWindow(window);
        BringWindowToTop(window);
    }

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

    ApartmentRef apartment_;
    ExcelComSettings settings_;
};

} // namespace

std::unique_ptr<SpreadsheetHost> MakeExcelComHost(ExcelComSettings settings) {
    return std::make_unique<ExcelComHost>(std::move(settings));
}

} // namespace sa
