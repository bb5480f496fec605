/*
 * Performs automation calls by member name and turns their failures into ComError.
 * Dispatch::Invoke resolves the name with IdOf, lends the argument values to the object and
 * returns a result that owns what it holds; ToObject wraps an object result as a further Dispatch.
 * Failures meet in Fail, which joins the object's kind, the member, the result code and any
 * reason. The Variant and Bstr owners free their contents even when an exception passes through.
 */
#include "com_dispatch.h"

#include <cstdio>

namespace sa::com {

namespace {

constexpr char kFailedText[] = "エクセルの操作に失敗しました。";

BSTR AllocText(std::u16string_view text) {
    BSTR s = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                               static_cast<UINT>(text.size()));
    // A null BSTR counts as an empty string, so null is an error only when there was text to copy.
    // The explicit length keeps embedded nulls.
    if (s == nullptr && !text.empty()) {
        throw ComError("メモリが足りません。", "SysAllocStringLen", E_OUTOFMEMORY);
    }
    return s;
}

std::string Hex(HRESULT result) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08lX", static_cast<unsigned long>(result));
    return buffer;
}

// The text of EXCEPINFO, whose BSTRs it frees.
std::string TakeExceptionText(EXCEPINFO& info) {
    // A server may postpone filling in the details, so this has to run before any field is read.
    if (info.pfnDeferredFillIn != nullptr) {
        info.pfnDeferredFillIn(&info);
    }
    // All three strings get owners before the text is built, since building it can throw. The help
    // file is not reported, only freed.
    const Bstr source(info.bstrSource);
    const Bstr description(info.bstrDescription);
    const Bstr help(info.bstrHelpFile);
    std::string text;
    if (info.scode != 0) {
        text += Hex(info.scode);
    } else if (info.wCode != 0) {
        text += "code " + std::to_string(info.wCode);
    }
    const std::u16string sourceText = source.Text();
    const std::u16string descriptionText = description.Text();
    // With scode 0x800A03EC, source "S" and description "D" the text becomes "0x800A03EC S: D".
    if (!sourceText.empty()) {
        text += (text.empty() ? "" : " ") + Utf8(sourceText) + ":";
    }
    if (!descriptionText.empty()) {
        text += (text.empty() ? "" : " ") + Utf8(descriptionText);
    }
    return text;
}

} // namespace

Variant::Variant(std::int32_t value) noexcept {
    VariantInit(&v_);
    v_.vt = VT_I4;
    v_.lVal = value;
}

Variant::Variant(std::u16string_view text) {
    VariantInit(&v_);
    v_.bstrVal = AllocText(text);
    v_.vt = VT_BSTR;
}

Variant& Variant::operator=(Variant&& other) noexcept {
    // Clearing first would destroy the value on self-assignment.
    if (this != &other) {
        VariantClear(&v_);
        v_ = other.v_;
        // The copy above is bitwise, so the source must be emptied or both would free the same
        // string or reference.
        VariantInit(&other.v_);
    }
    return *this;
}

Variant Variant::Bool(bool value) noexcept {
    Variant v;
    v.v_.vt = VT_BOOL;
    v.v_.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

// From here on the Variant destroys the array together with its elements; the caller must not. The
// elements must really be VARIANTs, as the type tag says.
Variant Variant::AdoptArray(SAFEARRAY* array) noexcept {
    Variant v;
    v.v_.vt = VT_ARRAY | VT_VARIANT;
    v.v_.parray = array;
    return v;
}

Bstr::Bstr(std::u16string_view text) : s_(AllocText(text)) {}

std::u16string Bstr::Text() const {
    if (s_ == nullptr) {
        return {};
    }
    return {reinterpret_cast<const char16_t*>(s_), SysStringLen(s_)};
}

// The base class is told whether the connection is gone, judged from the result code alone.
ComError::ComError(const std::string& text, const std::string& detail, HRESULT result)
    : SpreadsheetError(text, detail, IsDisconnection(result)), result_(result) {}

bool IsDisconnection(HRESULT result) noexcept {
    switch (result) {
    case RPC_E_DISCONNECTED:
    case RPC_E_SERVER_DIED:
    case RPC_E_SERVER_DIED_DNE:
    case CO_E_OBJNOTCONNECTED:
    case HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE):
    case HRESULT_FROM_WIN32(RPC_S_CALL_FAILED):
        return true;
    default:
        return false;
    }
}

std::string Utf8(std::u16string_view text) {
    // WideCharToMultiByte treats a length of 0 as an error, so empty text is answered here.
    if (text.empty()) {
        return {};
    }
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    // The first call only measures, the second one writes. With an explicit length no terminator
    // is counted: one "é" gives 2 bytes. A failed measurement yields an empty string.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0) {
        WideCharToMultiByte(CP_UTF8, 0, wide, length, out.data(), bytes, nullptr, nullptr);
    }
    return out;
}

// Borrows the string's buffer, so the pointer is valid only while text exists unchanged.
const wchar_t* Wide(const std::u16string& text) noexcept {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

std::string DescribeResult(HRESULT result) {
    std::string text = Hex(result);
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(result), 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    if (length > 0 && message != nullptr) {
        std::u16string reason(reinterpret_cast<const char16_t*>(message), length);
        // System messages end in a full stop and a line break; "Access is denied." is trimmed so
        // that it fits inside the brackets.
        while (!reason.empty() && (reason.back() == u'\n' || reason.back() == u'\r' ||
                                   reason.back() == u' ' || reason.back() == u'.')) {
            reason.pop_back();
        }
        if (!reason.empty()) {
            text += " (" + Utf8(reason) + ")";
        }
    }
    LocalFree(message);
    return text;
}

Variant Dispatch::Invoke(WORD flags, std::u16string_view member, Variant* args, std::size_t count,
                         bool propertyPut) const {
    if (!object_) {
        Fail(member, E_POINTER, "no object");
    }
    const DISPID id = IdOf(member);
    // Invoke takes the arguments last to first; the values stay owned by args.
    std::array<VARIANT, 8> reversed{};
    if (count > reversed.size()) {
        Fail(member, E_INVALIDARG, "too many arguments");
    }
    for (std::size_t i = 0; i < count; ++i) {
        // With three arguments, args[0] lands in reversed[2]. These are bitwise copies in plain
        // VARIANTs, which have no destructor, so nothing is freed twice.
        reversed[count - 1 - i] = args[i].Raw();
    }
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params{};
    params.rgvarg = count > 0 ? reversed.data() : nullptr;
    params.cArgs = static_cast<UINT>(count);
    if (propertyPut) {
        // A property assignment names its value argument.
        params.rgdispidNamedArgs = &putId;
        params.cNamedArgs = 1;
    }
    Variant result;
    EXCEPINFO info{};
    UINT badArgument = 0;
    const HRESULT hr = object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                       propertyPut ? nullptr : result.Put(), &info, &badArgument);
    if (FAILED(hr)) {
        std::string reason;
        if (hr == DISP_E_EXCEPTION) {
            reason = TakeExceptionText(info);
        } else if (hr == DISP_E_TYPEMISMATCH || hr == DISP_E_PARAMNOTFOUND) {
            // The reported index counts in the reversed array. Of three arguments, index 0 is
            // argument 3 and index 2 is argument 1.
            reason = "argument " + std::to_string(count - badArgument);
        }
        Fail(member, hr, reason);
    }
    return result;
}

// The query takes a reference of its own, so the new Dispatch stays valid after value is cleared
// on return. An empty value or a null object pointer falls through to the last Fail.
Dispatch Dispatch::ToObject(Variant value, std::u16string_view member, std::u16string kind) const {
    VARIANT& v = value.Raw();
    if ((v.vt == VT_DISPATCH && v.pdispVal != nullptr) ||
        (v.vt == VT_UNKNOWN && v.punkVal != nullptr)) {
        Ref<IDispatch> object;
        const HRESULT hr =
            v.vt == VT_DISPATCH
                ? v.pdispVal->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(object.Put()))
                : v.punkVal->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(object.Put()));
        if (SUCCEEDED(hr) && object) {
            return Dispatch(std::move(object), std::move(kind));
        }
        // A query that succeeds but delivers null has no error code of its own, so E_NOINTERFACE
        // stands in.
        Fail(member, FAILED(hr) ? hr : E_NOINTERFACE, "not an automation object");
    }
    Fail(member, E_POINTER, "returned no object (variant type " + std::to_string(v.vt) + ")");
}

DISPID Dispatch::IdOf(std::u16string_view member) const {
    // The view need not end in a null and the call wants a writable, terminated name, hence the
    // copy.
    std::u16string name(member);
    LPOLESTR names[] = {reinterpret_cast<LPOLESTR>(name.data())};
    DISPID id = DISPID_UNKNOWN;
    const HRESULT hr = object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) {
        Fail(member, hr, "no such member");
    }
    return id;
}

// Always throws, so callers need no return after it. The detail reads like "Range.Value:
// 0x80020005 (Type mismatch): argument 2", with the system's text in its own language.
void Dispatch::Fail(std::u16string_view member, HRESULT result, const std::string& reason) const {
    std::string detail = Utf8(kind_) + "." + Utf8(member) + ": " + DescribeResult(result);
    if (!reason.empty()) {
        detail += ": " + reason;
    }
    throw ComError(IsDisconnection(result) ? kLostConnectionText : kFailedText, detail, result);
}

} // namespace sa::com
