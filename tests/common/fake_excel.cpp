/*
 * Plays Excel's automation interface for the tests. A class factory hands out application objects,
 * whose members lead on to workbook, sheet and range objects, and calls on them go through one
 * shared Invoke. That Invoke logs the call, applies the failures a test has set, checks that the
 * object is still alive and the access fits, and passes a decoded call to the concrete class. The
 * objects hold little more than a position; books, cells, selection and counters live in one
 * shared ExcelState that a test can prepare and read. The same factory can also serve clients from
 * a separate process, driven by a message loop.
 */
#include "fake_excel.h"

#include <oleauto.h>

#include <algorithm>
#include <cwctype>

namespace sa::test {

namespace {

// The scode that Raise reports unless its caller names another. Invoke itself then returns
// DISP_E_EXCEPTION, and this value travels in the EXCEPINFO.
constexpr HRESULT kExcelError = static_cast<HRESULT>(0x800A03EC);
// The one alignment value that sets a cell's rightAligned flag; another number clears it.
constexpr std::int32_t kAlignRight = -4152;

// The first conversion call measures, the second writes. Empty text returns early because
// WideCharToMultiByte fails on a length of zero. The length is explicit, so no terminator is
// counted in the result.
std::string Utf8(std::u16string_view text) {
    if (text.empty()) {
        return {};
    }
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int n = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, n, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, n, out.data(), bytes, nullptr, nullptr);
    return out;
}

// A null BSTR means an empty string by COM convention. SysStringLen gives the stored length, so
// embedded nulls do not cut the text short.
std::u16string FromBstr(BSTR s) {
    return s == nullptr ? std::u16string()
                        : std::u16string(reinterpret_cast<const char16_t*>(s), SysStringLen(s));
}

// Ignores case, as automation member names do. Both strings must end together, so "Cell" does not
// match "Cells".
bool SameName(const std::u16string& a, const OLECHAR* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != 0; ++i) {
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i]))) {
            return false;
        }
    }
    return i == a.size() && b[i] == 0;
}

// Writes a value for the call log with its type, so that a test can tell how an argument was
// passed: 5 as VT_I4 gives "5:I4", a true VARIANT_BOOL gives "-1:BOOL", and a 3 by 2 array of
// variants gives "[3x2]".
std::string Describe(const VARIANT& v) {
    if (v.vt == (VT_ARRAY | VT_VARIANT) && v.parray != nullptr && SafeArrayGetDim(v.parray) == 2) {
        LONG l1 = 0, u1 = -1, l2 = 0, u2 = -1;
        SafeArrayGetLBound(v.parray, 1, &l1);
        SafeArrayGetUBound(v.parray, 1, &u1);
        SafeArrayGetLBound(v.parray, 2, &l2);
        SafeArrayGetUBound(v.parray, 2, &u2);
        return "[" + std::to_string(u1 - l1 + 1) + "x" + std::to_string(u2 - l2 + 1) + "]";
    }
    switch (v.vt) {
    case VT_I4:
        return std::to_string(v.lVal) + ":I4";
    case VT_I2:
        return std::to_string(v.iVal) + ":I2";
    case VT_BOOL:
        return std::to_string(v.boolVal) + ":BOOL";
    case VT_BSTR:
        return "\"" + Utf8(FromBstr(v.bstrVal)) + "\"";
    // Types without a form of their own show just their number, so a double is "vt5".
    default:
        return "vt" + std::to_string(v.vt);
    }
}

// Excel coerces arguments to the type it wants.
bool IntOf(const VARIANT* v, int& out) {
    // The conversion goes into a local VARIANT, leaving the caller's argument untouched. A null
    // pointer, meaning a missing argument, counts as a failed conversion, and out keeps its value
    // on failure. A VT_I4 owns no memory, so nothing has to be cleared.
    VARIANT converted;
    VariantInit(&converted);
    if (v == nullptr || FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(v), 0, VT_I4))) {
        return false;
    }
    out = converted.lVal;
    return true;
}

// Works like IntOf, but the converted VARIANT owns a BSTR, so the text is copied out first and the
// VARIANT cleared afterwards.
bool TextOf(const VARIANT* v, std::u16string& out) {
    VARIANT converted;
    VariantInit(&converted);
    if (v == nullptr ||
        FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(v), 0, VT_BSTR))) {
        return false;
    }
    out = FromBstr(converted.bstrVal);
    VariantClear(&converted);
    return true;
}

// "B3" -> (3, 2); false for anything else.
bool ParseAddress(const std::u16string& a, int& row, int& column) {
    row = column = 0;
    std::size_t i = 0;
    for (; i < a.size() && a[i] >= u'A' && a[i] <= u'Z'; ++i) {
        // Letters are digits from 1 to 26, without a zero: "AB" is 1 * 26 + 2 = 28.
        column = column * 26 + (a[i] - u'A' + 1);
    }
    const std::size_t digits = i;
    for (; i < a.size() && a[i] >= u'0' && a[i] <= u'9'; ++i) {
        row = row * 10 + (a[i] - u'0');
    }
    // Needs at least one letter and one digit with nothing after them, so "B", "3", "b3", "$B$3"
    // and "B3:C4" are refused. The upper limits are the sheet size of Excel, whose last column XFD
    // is 16384.
    return digits > 0 && i == a.size() && i > digits && row >= 1 && column >= 1 &&
           column <= 16384 && row <= 1048576;
}

// Reports an error the automation way: details in the EXCEPINFO, DISP_E_EXCEPTION as the result.
// info may be null when the client wants no details. The two strings become the client's to free.
HRESULT Raise(EXCEPINFO* info, const std::u16string& description, HRESULT code = kExcelError) {
    if (info != nullptr) {
        *info = EXCEPINFO{};
        info->bstrSource = SysAllocString(L"Microsoft Excel");
        info->bstrDescription =
            SysAllocStringLen(reinterpret_cast<const OLECHAR*>(description.data()),
                              static_cast<UINT>(description.size()));
        info->scode = code;
    }
    return DISP_E_EXCEPTION;
}

// One decoded Invoke. The pointers refer to the client's DISPPARAMS and result and own nothing, so
// a Call must not outlive the Invoke that built it.
struct Call {
    std::u16string member;
    WORD flags;
    std::vector<const VARIANT*> args; // first argument first
    const VARIANT* value;             // the assigned value of a put
    VARIANT* result;
    EXCEPINFO* info;

    bool IsPut() const { return value != nullptr; }
    // An index past the end gives null, which IntOf and TextOf answer with false, so missing
    // arguments need no separate check there.
    const VARIANT* Arg(std::size_t i) const { return i < args.size() ? args[i] : nullptr; }
};

// Takes over the caller's reference to object: it moves into the result or, when the client wants
// no result, is released here. Without that release the object would stay counted in liveObjects.
HRESULT ReturnObject(VARIANT* result, IDispatch* object) {
    if (result == nullptr) {
        object->Release();
        return S_OK;
    }
    VariantInit(result);
    result->vt = VT_DISPATCH;
    result->pdispVal = object;
    return S_OK;
}

// Answers with a null object pointer, which Visual Basic calls Nothing. The call still succeeds,
// so a client has to look at the pointer and not just at the HRESULT.
HRESULT ReturnNothing(VARIANT* result) {
    if (result != nullptr) {
        VariantInit(result);
        result->vt = VT_DISPATCH;
        result->pdispVal = nullptr;
    }
    return S_OK;
}

// As in the other Return functions, a null result means the client ignores the value, and the call
// succeeds all the same.
HRESULT ReturnInt(VARIANT* result, int value) {
    if (result != nullptr) {
        VariantInit(result);
        result->vt = VT_I4;
        result->lVal = value;
    }
    return S_OK;
}

HRESULT ReturnText(VARIANT* result, const std::u16string& text) {
    if (result != nullptr) {
        VariantInit(result);
        result->vt = VT_BSTR;
        // The new BSTR belongs to the client, who frees it by clearing the VARIANT.
        result->bstrVal = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                                            static_cast<UINT>(text.size()));
    }
    return S_OK;
}

HRESULT ReturnBool(VARIANT* result, bool value) {
    if (result != nullptr) {
        VariantInit(result);
        result->vt = VT_BOOL;
        // VARIANT_TRUE is -1, not 1, so the C++ bool is mapped explicitly.
        result->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    }
    return S_OK;
}

// Decides which access Invoke lets through: a Property can be read, a Settable also takes an
// assignment, and a Method needs the method flag.
enum class Kind { Property, Settable, Method };

// The position in a class's list determines the DISPID, so GetIDsOfNames and Invoke must see the
// same list in the same order.
struct Member {
    std::u16string name;
    Kind kind;
};

// COM objects end in their own Release, never through a pointer to the
// interface, which has no virtual destructor by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class Object : public IDispatch {
public:
    Object(std::shared_ptr<ExcelState> state, const char* kind)
        : state_(std::move(state)), kind_(kind), generation_(state_->generation) {
        // Raised here and lowered in the destructor, so a reference that a client forgets to
        // release keeps the count above zero. The test fixture checks for zero at the end of a
        // test, and the server loop uses the count to see when its clients have gone.
        ++state_->liveObjects;
    }
    // Virtual because Release deletes through this base class. The body runs before state_ is
    // destroyed, so the counter can still be reached.
    virtual ~Object() { --state_->liveObjects; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (out == nullptr) {
            return E_POINTER;
        }
        // Just these two interfaces are offered, so a client has to work late-bound, by names and
        // DISPIDs.
        if (iid == IID_IUnknown || iid == IID_IDispatch) {
            *out = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // Kept in a local because references_ must not be read once the object has deleted itself.
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    // An id is the list position plus one, since 0 is reserved for the default member: on a
    // worksheet "activate" gives 3. An unknown name gets DISPID_UNKNOWN and sets the error, but
    // the remaining names are still resolved.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override {
        HRESULT hr = S_OK;
        const std::vector<Member>& members = Members();
        for (UINT n = 0; n < count; ++n) {
            ids[n] = DISPID_UNKNOWN;
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (SameName(members[i].name, names[n])) {
                    ids[n] = static_cast<DISPID>(i + 1);
                }
            }
            if (ids[n] == DISPID_UNKNOWN) {
                hr = DISP_E_UNKNOWNNAME;
            }
        }
        return hr;
    }

    // The order of the steps is part of the behaviour. Malformed calls return before anything is
    // recorded; a well-formed one is logged and numbered before it can fail, so the log also shows
    // calls that were refused, disconnected or made to fail by the test.
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* info, UINT*) override {
        const std::vector<Member>& members = Members();
        // Valid ids run from 1 to the size of the list, matching GetIDsOfNames.
        if (id < 1 || static_cast<std::size_t>(id) > members.size() || params == nullptr) {
            return DISP_E_MEMBERNOTFOUND;
        }
        const Member& member = members[static_cast<std::size_t>(id - 1)];
        Call call{member.name, flags, {}, nullptr, result, info};
        UINT positional = params->cArgs;
        if ((flags & DISPATCH_PROPERTYPUT) != 0) {
            // Like Excel: an assignment without its named value is refused.
            if (params->cNamedArgs != 1 || params->rgdispidNamedArgs == nullptr ||
                params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT || params->cArgs < 1) {
                return DISP_E_PARAMNOTOPTIONAL;
            }
            // The assigned value sits in the first slot; arguments behind it, if present, stay
            // positional.
            call.value = &params->rgvarg[0];
            positional = params->cArgs - 1;
        } else if (params->cNamedArgs != 0) {
            return DISP_E_NONAMEDARGS;
        }
        // rgvarg holds the last argument first.
        for (UINT i = params->cArgs; i > params->cArgs - positional; --i) {
            // Reversing puts the first argument first. A plain call with two arguments takes
            // rgvarg[1] and then rgvarg[0]; a put with one further argument has cArgs 2 and
            // positional 1, so it takes rgvarg[1] and leaves the value out.
            call.args.push_back(&params->rgvarg[i - 1]);
        }
        // Entries look like "Range.Value=[3x2]" or "Worksheet.Cells(2:I4,3:I4)". Tests compare
        // such text, so a change of format here reaches them.
        std::string entry = std::string(kind_) + "." + Utf8(member.name);
        if (call.IsPut()) {
            entry += "=" + Describe(*call.value);
        } else {
            entry += "(";
            for (std::size_t i = 0; i < call.args.size(); ++i) {
                entry += (i > 0 ? "," : "") + Describe(*call.args[i]);
            }
            entry += ")";
        }
        state_->log.push_back(entry);
        // The number is taken before the failure checks, so calls that fail below use one up as
        // well.
        const int number = state_->invokes++;
        // This comes before the liveness check, so it applies to dead and live objects alike.
        if (state_->everyCallFails != S_OK) {
            return state_->everyCallFails;
        }
        // An object dies in one of two ways: its generation lies below deadBelow, or its workbook
        // has been closed. A generation equal to deadBelow is still alive.
        if (generation_ < state_->deadBelow || Gone()) {
            return RPC_E_DISCONNECTED;
        }
        // Hits the single call with this number; later calls go through again. DISP_E_EXCEPTION
        // needs its description in the EXCEPINFO and therefore goes through Raise, while other
        // codes are returned bare.
        if (number == state_->failAtInvoke) {
            return state_->failResult == DISP_E_EXCEPTION ? Raise(info, state_->failDescription)
                                                          : state_->failResult;
        }
        // Clients often send the method and property-get flags together; testing single bits lets
        // such a call reach either kind of member.
        const bool allowed = call.IsPut()                  ? member.kind == Kind::Settable
                             : member.kind == Kind::Method ? (flags & DISPATCH_METHOD) != 0
                                                           : (flags & DISPATCH_PROPERTYGET) != 0;
        if (!allowed) {
            return DISP_E_MEMBERNOTFOUND;
        }
        return Answer(call);
    }

protected:
    // Implementations return a static list, so ids stay the same between calls and between objects
    // of one class.
    virtual const std::vector<Member>& Members() const = 0;
    // Reached only for a name in Members() and an access its kind allows. That is why the
    // implementations answer their last member without testing its name: a newly listed member
    // needs its own branch before that final return.
    virtual HRESULT Answer(const Call& call) = 0;
    // The object's workbook was closed: Excel disconnects its objects.
    virtual bool Gone() const { return false; }

    ExcelState& State() { return *state_; }
    const std::shared_ptr<ExcelState>& Shared() { return state_; }

private:
    std::shared_ptr<ExcelState> state_;
    const char* kind_;
    // Made before the last Kill(): its Excel has gone.
    int generation_;
    // A new object starts with its creator's reference, which ReturnObject passes on to the client
    // without another AddRef.
    ULONG references_ = 1;
};
#pragma GCC diagnostic pop

class WorksheetObject final : public Object {
public:
    WorksheetObject(std::shared_ptr<ExcelState> state, ExcelBook* book, int sheet)
        : Object(std::move(state), "Worksheet"), book_(book), sheet_(sheet) {}

protected:
    const std::vector<Member>& Members() const override {
        static const std::vector<Member> members = {
            {u"Range", Kind::Property},
            {u"Cells", Kind::Property},
            {u"Activate", Kind::Method},
            {u"Name", Kind::Property},
        };
        return members;
    }
    HRESULT Answer(const Call& call) override;
    bool Gone() const override { return !book_->open; }

private:
    // Not owned. The state holds the books, and Close merely marks one as closed, so the pointer
    // stays usable for Gone().
    ExcelBook* book_;
    // 0-based, whereas clients count sheets from 1.
    int sheet_;
};

class RangeObject final : public Object {
public:
    RangeObject(std::shared_ptr<ExcelState> state, ExcelBook* book, int sheet, int r1, int c1,
                int r2, int c2)
        : Object(std::move(state), "Range"), book_(book), sheet_(sheet), r1_(r1), c1_(c1), r2_(r2),
          c2_(c2) {}

protected:
    const std::vector<Member>& Members() const override {
        static const std::vector<Member> members = {
            {u"NumberFormatLocal", Kind::Settable},
            {u"HorizontalAlignment", Kind::Settable},
            {u"Value", Kind::Settable},
            {u"Cells", Kind::Property},
            {u"Row", Kind::Property},
            {u"Column", Kind::Property},
            {u"Worksheet", Kind::Property},
            {u"Count", Kind::Property},
        };
        return members;
    }
    bool Gone() const override { return !book_->open; }

    HRESULT Answer(const Call& call) override {
        ExcelSheet& sheet = book_->sheets.at(static_cast<std::size_t>(sheet_));
        const std::u16string& m = call.member;
        if (m == u"NumberFormatLocal") {
            std::u16string format;
            // A read arrives without a value, for which TextOf answers false, so this property can
            // be written but a read ends in a type mismatch. HorizontalAlignment behaves the same
            // way through IntOf.
            if (!TextOf(call.value, format)) {
                return DISP_E_TYPEMISMATCH;
            }
            // Of the format just one fact is kept, whether it is exactly the text format "@".
            ForEach(sheet, [&](ExcelCell& cell, int, int) { cell.textFormat = format == u"@"; });
            return S_OK;
        }
        if (m == u"HorizontalAlignment") {
            int alignment = 0;
            if (!IntOf(call.value, alignment)) {
                return DISP_E_TYPEMISMATCH;
            }
            ForEach(sheet, [&](ExcelCell& cell, int, int) {
                cell.rightAligned = alignment == kAlignRight;
            });
            return S_OK;
        }
        if (m == u"Value") {
            // Reading asks for the top left cell alone, however large the range is.
            return call.IsPut() ? PutValue(sheet, *call.value, call.info)
                                : ReturnText(call.result, sheet.Text(r1_, c1_));
        }
        if (m == u"Cells") {
            int index = 0;
            if (call.args.size() != 1 || !IntOf(call.Arg(0), index)) {
                return DISP_E_BADPARAMCOUNT;
            }
            // The index counts along the rows from 1. In B3:D5 the width is 3, so index 5 gives
            // row 3 + 4 / 3 = 4 and column 2 + 4 % 3 = 3, which is C4.
            const int width = c2_ - c1_ + 1;
            const int row = r1_ + (index - 1) / width;
            const int column = c1_ + (index - 1) % width;
            return ReturnObject(call.result,
                                new RangeObject(Shared(), book_, sheet_, row, column, row, column));
        }
        if (m == u"Row") {
            return ReturnInt(call.result, r1_);
        }
        if (m == u"Column") {
            return ReturnInt(call.result, c1_);
        }
        if (m == u"Worksheet") {
            // A new object for the same sheet; clients cannot expect the pointer they reached the
            // range through.
            return ReturnObject(call.result, new WorksheetObject(Shared(), book_, sheet_));
        }
        return ReturnInt(call.result, (r2_ - r1_ + 1) * (c2_ - c1_ + 1));
    }

private:
    template <class F> void ForEach(ExcelSheet& sheet, F&& f) {
        for (int r = r1_; r <= r2_; ++r) {
            for (int c = c1_; c <= c2_; ++c) {
                // Indexing creates a cell that is not there yet, so setting a format alone already
                // adds cells to the sheet, and DumpCells then lists them without a text.
                f(sheet.cells[{r, c}], r, c);
            }
        }
    }

    // A text is kept as it is; anything else shows its type, so that a
    // value that did not arrive as a text never equals the expected text.
    static std::u16string CellText(const VARIANT& v) {
        if (v.vt == VT_BSTR) {
            return FromBstr(v.bstrVal);
        }
        // The integer 12 becomes "#vt3:12" and an empty VARIANT "#vt0:". The mark is plain ASCII,
        // so it can be widened character by character.
        std::u16string text;
        TextOf(&v, text);
        const std::string mark = "#vt" + std::to_string(v.vt) + ":";
        return std::u16string(mark.begin(), mark.end()) + text;
    }

    // A single value fills the whole range, an array is spread over it cell by cell.
    HRESULT PutValue(ExcelSheet& sheet, const VARIANT& value, EXCEPINFO* info) {
        if ((value.vt & VT_ARRAY) == 0) {
            const std::u16string text = CellText(value);
            ForEach(sheet, [&](ExcelCell& cell, int, int) { cell.text = text; });
            return S_OK;
        }
        SAFEARRAY* array = value.parray;
        // Anything but a two-dimensional array of VARIANTs raises an error before a cell has been
        // touched.
        if ((value.vt & VT_TYPEMASK) != VT_VARIANT || array == nullptr ||
            SafeArrayGetDim(array) != 2) {
            return Raise(info, u"配列の形が違います。");
        }
        LONG rowLow = 0, rowHigh = 0, columnLow = 0, columnHigh = 0;
        SafeArrayGetLBound(array, 1, &rowLow);
        SafeArrayGetUBound(array, 1, &rowHigh);
        SafeArrayGetLBound(array, 2, &columnLow);
        SafeArrayGetUBound(array, 2, &columnHigh);
        // As Excel does: the first dimension runs down the rows; cells beyond
        // the array get #N/A.
        ForEach(sheet, [&](ExcelCell& cell, int r, int c) {
            // Adding the lower bound makes 0-based and 1-based arrays land alike: with rowLow 1
            // and r1_ 3, row 4 reads index 2.
            const LONG i = rowLow + (r - r1_);
            const LONG j = columnLow + (c - c1_);
            // Array elements beyond the range are simply not visited.
            if (i > rowHigh || j > columnHigh) {
                cell.text = u"#N/A";
                return;
            }
            LONG indices[2] = {i, j};
            VARIANT element;
            VariantInit(&element);
            if (FAILED(SafeArrayGetElement(array, indices, &element))) {
                cell.text = u"#bad element";
                return;
            }
            cell.text = CellText(element);
            // SafeArrayGetElement hands out a copy, so its string has to be freed for each cell.
            VariantClear(&element);
        });
        return S_OK;
    }

    ExcelBook* book_;
    int sheet_;
    int r1_, c1_, r2_, c2_;
};

// Defined after RangeObject because the two classes create each other: a sheet returns ranges, and
// a range returns its sheet.
HRESULT WorksheetObject::Answer(const Call& call) {
    const std::u16string& m = call.member;
    if (m == u"Range") {
        std::u16string first, last;
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        // Takes one or two single-cell addresses as strings. Numbers are refused rather than
        // converted, and so is "A1:B2" in one string, since ParseAddress stops at the colon.
        if (call.args.empty() || call.args.size() > 2 || call.Arg(0)->vt != VT_BSTR ||
            !TextOf(call.Arg(0), first) || !ParseAddress(first, r1, c1)) {
            return Raise(call.info, u"'Range' メソッドは失敗しました: '_Worksheet' オブジェクト");
        }
        // With one argument the same cell serves as both corners.
        last = first;
        if (call.args.size() == 2 && (call.Arg(1)->vt != VT_BSTR || !TextOf(call.Arg(1), last))) {
            return Raise(call.info, u"'Range' メソッドは失敗しました: '_Worksheet' オブジェクト");
        }
        if (!ParseAddress(last, r2, c2)) {
            return Raise(call.info, u"'Range' メソッドは失敗しました: '_Worksheet' オブジェクト");
        }
        // The corners may come in either order: "D5" with "B3" gives B3:D5.
        return ReturnObject(call.result,
                            new RangeObject(Shared(), book_, sheet_, std::min(r1, r2),
                                            std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)));
    }
    if (m == u"Cells") {
        int row = 0, column = 0;
        if (call.args.size() != 2 || !IntOf(call.Arg(0), row) || !IntOf(call.Arg(1), column)) {
            return DISP_E_BADPARAMCOUNT;
        }
        // The same limits as in ParseAddress, but reported as an Excel error because the argument
        // count was right.
        if (row < 1 || column < 1 || row > 1048576 || column > 16384) {
            return Raise(call.info, u"アプリケーション定義またはオブジェクト定義のエラーです。");
        }
        return ReturnObject(call.result,
                            new RangeObject(Shared(), book_, sheet_, row, column, row, column));
    }
    if (m == u"Activate") {
        // Activating a sheet also brings its workbook to the front, so both levels of the state
        // have to change together.
        book_->activeSheet = sheet_;
        State().activeBook = book_;
        return S_OK;
    }
    return ReturnText(call.result, book_->sheets.at(static_cast<std::size_t>(sheet_)).name);
}

class WorkbookObject final : public Object {
public:
    WorkbookObject(std::shared_ptr<ExcelState> state, ExcelBook* book)
        : Object(std::move(state), "Workbook"), book_(book) {}

protected:
    const std::vector<Member>& Members() const override {
        static const std::vector<Member> members = {
            {u"Worksheets", Kind::Property},
            {u"Close", Kind::Method},
            {u"Activate", Kind::Method},
            {u"Name", Kind::Property},
        };
        return members;
    }
    bool Gone() const override { return !book_->open; }

    HRESULT Answer(const Call& call) override {
        const std::u16string& m = call.member;
        if (m == u"Worksheets") {
            int index = 0;
            if (call.args.size() != 1 || !IntOf(call.Arg(0), index)) {
                return DISP_E_BADPARAMCOUNT;
            }
            // Clients count sheets from 1 while the objects store 0-based positions, hence index -
            // 1 below. The error carries DISP_E_BADINDEX as its scode instead of the usual one.
            if (index < 1 || static_cast<std::size_t>(index) > book_->sheets.size()) {
                return Raise(call.info, u"インデックスが有効範囲にありません。", DISP_E_BADINDEX);
            }
            return ReturnObject(call.result, new WorksheetObject(Shared(), book_, index - 1));
        }
        if (m == u"Close") {
            // The book stays in the list, just marked closed. Objects made from it keep a valid
            // pointer, and their next call ends in RPC_E_DISCONNECTED through Gone().
            book_->open = false;
            ExcelState& s = State();
            if (s.activeBook == book_) {
                s.activeBook = nullptr;
                // The loop runs to the end, so the last open book in the list takes over. With
                // none left activeBook stays null, and ActiveWorkbook answers Nothing.
                for (const auto& b : s.books) {
                    if (b->open) {
                        s.activeBook = b.get();
                    }
                }
            }
            return S_OK;
        }
        if (m == u"Activate") {
            State().activeBook = book_;
            return S_OK;
        }
        return ReturnText(call.result, book_->name);
    }

private:
    ExcelBook* book_;
};

class WorkbooksObject final : public Object {
public:
    explicit WorkbooksObject(std::shared_ptr<ExcelState> state)
        : Object(std::move(state), "Workbooks") {}

protected:
    const std::vector<Member>& Members() const override {
        static const std::vector<Member> members = {
            {u"Add", Kind::Method},
            {u"Open", Kind::Method},
            {u"Count", Kind::Property},
        };
        return members;
    }

    HRESULT Answer(const Call& call) override {
        ExcelState& s = State();
        const std::u16string& m = call.member;
        if (m == u"Add") {
            // The digit comes from the list's size before the addition, closed books included: an
            // empty list gives Book0, a list of three Book3, and after ten books the digits
            // repeat.
            ExcelBook& book =
                s.NewBook(u"Book" + std::u16string(1, char16_t(u'0' + s.books.size() % 10)),
                          s.sheetsInNewBooks);
            return ReturnObject(call.result, new WorkbookObject(Shared(), &book));
        }
        if (m == u"Open") {
            std::u16string path;
            if (call.args.empty() || !TextOf(call.Arg(0), path)) {
                return DISP_E_PARAMNOTOPTIONAL;
            }
            // Checked before NewBook, so a failed open leaves the list and the active book as they
            // were.
            if (s.openFails) {
                return Raise(call.info, *s.openFails);
            }
            // The name is what follows the last separator of either kind; without one it is the
            // whole path. The file itself is never touched, so the path need not exist.
            const std::size_t cut = path.find_last_of(u"\\/");
            ExcelBook& book = s.NewBook(cut == std::u16string::npos ? path : path.substr(cut + 1),
                                        s.sheetsInOpenedBooks);
            // Limited to the last sheet: a wish for index 4 with two sheets per book gives 1.
            book.activeSheet = std::min(s.activeSheetOfOpenedBooks, s.sheetsInOpenedBooks - 1);
            return ReturnObject(call.result, new WorkbookObject(Shared(), &book));
        }
        int open = 0;
        for (const auto& b : s.books) {
            // Closed books are still in the list and must be left out of Count.
            open += b->open ? 1 : 0;
        }
        return ReturnInt(call.result, open);
    }
};

// What Selection is when a drawing object, not cells, is selected.
class ShapeObject final : public Object {
public:
    explicit ShapeObject(std::shared_ptr<ExcelState> state) : Object(std::move(state), "Shape") {}

protected:
    const std::vector<Member>& Members() const override {
        static const std::vector<Member> members = {{u"Name", Kind::Property}};
        return members;
    }
    HRESULT Answer(const Call& call) override { return ReturnText(call.result, u"四角形 1"); }
};

class ApplicationObject final : public Object {
public:
    explicit ApplicationObject(std::shared_ptr<ExcelState> state)
        : Object(std::move(state), "Application") {}

protected:
    const std::vector<Member>& Members() const override {
        static const std::vector<Member> members = {
            {u"Workbooks", Kind::Property},
            {u"Visible", Kind::Settable},
            {u"Caption", Kind::Property},
            {u"Hwnd", Kind::Property},
            {u"ActiveWorkbook", Kind::Property},
            {u"Selection", Kind::Property},
            {u"ActiveSheet", Kind::Property},
            {u"Name", Kind::Property},
            // For tests in another process than the stand-in's.
            {u"TestCells", Kind::Property},
            {u"TestSelect", Kind::Method},
            {u"TestProcessId", Kind::Property},
            {u"TestQuit", Kind::Method},
        };
        return members;
    }

    HRESULT Answer(const Call& call) override {
        ExcelState& s = State();
        const std::u16string& m = call.member;
        if (m == u"Workbooks") {
            return ReturnObject(call.result, new WorkbooksObject(Shared()));
        }
        if (m == u"Visible") {
            if (!call.IsPut()) {
                return ReturnBool(call.result, s.visible);
            }
            // A true VARIANT_BOOL converts to -1, so the test below is for non-zero and not for 1.
            int visible = 0;
            if (!IntOf(call.value, visible)) {
                return DISP_E_TYPEMISMATCH;
            }
            s.visible = visible != 0;
            return S_OK;
        }
        if (m == u"Caption") {
            return ReturnText(call.result, s.caption);
        }
        if (m == u"Hwnd") {
            // Excel's main window, when the test made one (0 as Excel
            // answers without a window).
            return ReturnInt(call.result,
                             static_cast<int>(HandleToLong(FindWindowW(L"XLMAIN", nullptr))));
        }
        if (m == u"ActiveWorkbook") {
            return s.activeBook == nullptr
                       ? ReturnNothing(call.result)
                       : ReturnObject(call.result, new WorkbookObject(Shared(), s.activeBook));
        }
        if (m == u"Selection") {
            // A test can pin the selection to one book; otherwise it follows the active one. A
            // closed book gives Nothing even if it was pinned.
            ExcelBook* book = s.selectionBook != nullptr ? s.selectionBook : s.activeBook;
            if (book == nullptr || !book->open) {
                return ReturnNothing(call.result);
            }
            if (!s.selectionIsCells) {
                return ReturnObject(call.result, new ShapeObject(Shared()));
            }
            // A negative selectionSheet means the sheet that is active in the book at the moment
            // of the call.
            const int sheet = s.selectionSheet >= 0 ? s.selectionSheet : book->activeSheet;
            return ReturnObject(call.result, new RangeObject(Shared(), book, sheet, s.selectionRow,
                                                             s.selectionColumn, s.selectionLastRow,
                                                             s.selectionLastColumn));
        }
        if (m == u"ActiveSheet") {
            return s.activeBook == nullptr
                       ? ReturnNothing(call.result)
                       : ReturnObject(call.result, new WorksheetObject(Shared(), s.activeBook,
                                                                       s.activeBook->activeSheet));
        }
        if (m == u"TestCells") {
            // The cells travel as one string, because a test in another process cannot look into
            // this state.
            return ReturnText(call.result, s.books.empty() ? u"" : DumpCells(s.Sheet(0, 0)));
        }
        if (m == u"TestSelect") {
            if (call.args.size() != 2 || !IntOf(call.Arg(0), s.selectionRow) ||
                !IntOf(call.Arg(1), s.selectionColumn)) {
                return DISP_E_BADPARAMCOUNT;
            }
            // The far corner follows, so the selection becomes a single cell whatever it was
            // before.
            s.selectionLastRow = s.selectionRow;
            s.selectionLastColumn = s.selectionColumn;
            return S_OK;
        }
        if (m == u"TestQuit") {
            // Only sets a flag. The message loop acts on it once the dispatch of this call has
            // returned, so the call is not cut off halfway.
            s.quit = true;
            return S_OK;
        }
        if (m == u"TestProcessId") {
            // Lets a client find out which process is answering it.
            return ReturnInt(call.result, static_cast<int>(GetCurrentProcessId()));
        }
        return ReturnText(call.result, u"Microsoft Excel");
    }
};

// COM objects end in their own Release, never through a pointer to the
// interface, which has no virtual destructor by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class Factory final : public IClassFactory {
public:
    // Applications from one factory share its state, as clients attached to a single running Excel
    // would.
    explicit Factory(std::shared_ptr<ExcelState> state) : state_(std::move(state)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *out = static_cast<IClassFactory*>(this);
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
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        *out = nullptr;
        // out is already null at this point, as COM requires of a failed creation.
        if (outer != nullptr) {
            return CLASS_E_NOAGGREGATION;
        }
        // Leaves a trace in the log, by which a newly created application can be told from one
        // that was attached to.
        state_->log.push_back("create");
        IDispatch* app = NewFakeExcelApplication(state_);
        const HRESULT hr = app->QueryInterface(iid, out);
        // Gives back the creator's reference. On success the client's own, taken by
        // QueryInterface, keeps the object alive; on failure this release destroys it.
        app->Release();
        return hr;
    }
    // Accepted without effect: the server loop goes by the live objects, not by locks.
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    std::shared_ptr<ExcelState> state_;
    ULONG references_ = 1;
};
#pragma GCC diagnostic pop

} // namespace

// One line per stored cell, with tabs between row, column, three flags and the text: B3 holding
// "x", right aligned and in text format, gives 3, 2, 1, 1, 1, x. The first flag tells an empty
// text from none at all, which would otherwise look the same.
std::u16string DumpCells(const ExcelSheet& sheet) {
    std::u16string out;
    auto number = [&](int v) {
        const std::string digits = std::to_string(v);
        out.append(digits.begin(), digits.end());
        out += u'\t';
    };
    for (const auto& [pos, cell] : sheet.cells) {
        number(pos.first);
        number(pos.second);
        number(cell.text ? 1 : 0);
        number(cell.textFormat ? 1 : 0);
        number(cell.rightAligned ? 1 : 0);
        out += cell.text.value_or(u"");
        out += u'\n';
    }
    return out;
}

ExcelBook& ExcelState::NewBook(std::u16string name, int sheets) {
    auto book = std::make_unique<ExcelBook>();
    book->name = std::move(name);
    for (int i = 1; i <= sheets; ++i) {
        // The number is a single character, so the names run from Sheet1 to Sheet9 for up to nine
        // sheets.
        book->sheets.push_back({u"Sheet" + std::u16string(1, char16_t(u'0' + i)), {}});
    }
    books.push_back(std::move(book));
    // A new book becomes the active one, as in Excel. The list holds pointers, so the address
    // returned here stays valid when the list grows.
    activeBook = books.back().get();
    return *activeBook;
}

// The object comes with one reference, which the caller has to release or pass on.
IDispatch* NewFakeExcelApplication(std::shared_ptr<ExcelState> state) {
    return new ApplicationObject(std::move(state));
}

IClassFactory* NewFakeExcelFactory(std::shared_ptr<ExcelState> state) {
    return new Factory(std::move(state));
}

} // namespace sa::test

namespace sa::test {

int RunFakeExcelServer(const CLSID& clsid) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        return 2;
    }
    const auto state = std::make_shared<ExcelState>();
    IClassFactory* factory = NewFakeExcelFactory(state);
    DWORD cookie = 0;
    int status = 0;
    if (SUCCEEDED(CoRegisterClassObject(clsid, factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE,
                                        &cookie))) {
        // Calls arrive as messages of this thread. Serve until every object
        // handed out is released again, or a minute without any client.
        const UINT_PTR timer = SetTimer(nullptr, 0, 100, nullptr);
        // The timer wakes GetMessageW about ten times a second, so the conditions below are tested
        // even when no call arrives.
        const ULONGLONG started = GetTickCount64();
        // Tells "no client yet" from "the clients have gone". Without it the loop would end at its
        // first pass, before anyone could connect.
        bool served = false;
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            DispatchMessageW(&message);
            if (state->quit) {
                // Excel ends while clients hold its objects: no new client
                // reaches this process, and the present ones lose it.
                CoRevokeClassObject(cookie);
                ExitProcess(0);
            }
            // The factory is not counted in liveObjects, so waiting for a first client leaves the
            // count at zero. The 60000 milliseconds limit just that wait; a client may hold its
            // objects for longer.
            if (state->liveObjects > 0) {
                served = true;
            } else if (served || GetTickCount64() - started > 60000) {
                break;
            }
        }
        KillTimer(nullptr, timer);
        // Revoked before the factory is released below, so COM gives up its own reference first
        // and no new client is sent here.
        CoRevokeClassObject(cookie);
    } else {
        status = 3;
    }
    factory->Release();
    CoUninitialize();
    return status;
}

} // namespace sa::test
