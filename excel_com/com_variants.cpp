/*
 * Converts between automation values and plain C++ ones: numbers and texts read from the
 * application, object references, and blocks of text to be written. Conversions go into a separate
 * Variant, so the value passed in keeps its type. In ToInt and ToText, what names the value in the
 * error detail.
 */
#include "com_variants.h"

namespace sa::com {

// Text such as "12" converts too, and an empty value becomes 0 without an error. Text that is no
// number, or a number beyond 32 bits, throws.
std::int32_t ToInt(const Variant& value, const char* what) {
    Variant converted;
    const HRESULT hr =
        VariantChangeType(converted.Put(), const_cast<VARIANT*>(&value.Raw()), 0, VT_I4);
    if (FAILED(hr)) {
        throw ComError("エクセルから読んだ値が数ではありません。",
                       std::string(what) + ": " + DescribeResult(hr), hr);
    }
    return converted.Raw().lVal;
}

std::u16string ToText(const Variant& value, const char* what) {
    Variant converted;
    const HRESULT hr =
        VariantChangeType(converted.Put(), const_cast<VARIANT*>(&value.Raw()), 0, VT_BSTR);
    if (FAILED(hr)) {
        throw ComError("エクセルから読んだ値が文字列ではありません。",
                       std::string(what) + ": " + DescribeResult(hr), hr);
    }
    const BSTR s = converted.Raw().bstrVal;
    // A null BSTR stands for an empty string.
    return s == nullptr ? std::u16string()
                        : std::u16string(reinterpret_cast<const char16_t*>(s), SysStringLen(s));
}

bool IsObject(const Variant& value) {
    const VARIANT& v = value.Raw();
    return (v.vt == VT_DISPATCH && v.pdispVal != nullptr) ||
           (v.vt == VT_UNKNOWN && v.punkVal != nullptr);
}

// Call only when IsObject is true: any type but VT_DISPATCH is read as punkVal, and the pointer is
// used without a null check. The returned reference is separate from the one in value.
Ref<IDispatch> AsDispatch(const Variant& value) {
    const VARIANT& v = value.Raw();
    IUnknown* unknown = v.vt == VT_DISPATCH ? v.pdispVal : v.punkVal;
    Ref<IDispatch> object;
    const HRESULT hr =
        unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(object.Put()));
    if (FAILED(hr)) {
        throw ComError("エクセルの操作に失敗しました。",
                       "QueryInterface(IDispatch): " + DescribeResult(hr), hr);
    }
    return object;
}

// Packs row-by-row texts into a two-dimensional array with lower bounds of 1. The texts must
// number at least rows * columns, as the index is not checked.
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
        throw ComError("メモリが足りません。", "SafeArrayAccessData: " + DescribeResult(hr), hr);
    }
    // The first dimension varies fastest: element (r, c) sits at c * rows + r.
    bool allocated = true;
    for (std::int32_t r = 0; r < rows && allocated; ++r) {
        for (std::int32_t c = 0; c < columns; ++c) {
            const std::u16string& text =
                texts[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(c)];
            // With 2 rows and 3 columns, r = 1, c = 0 reads texts[3] but fills cells[1].
            VARIANT& cell = cells[static_cast<std::size_t>(c) * static_cast<std::size_t>(rows) +
                                  static_cast<std::size_t>(r)];
            cell.bstrVal = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                                             static_cast<UINT>(text.size()));
            // Empty text still gets a non-null BSTR, so null means memory ran out. The flag ends
            // both loops without throwing while the array is locked.
            if (cell.bstrVal == nullptr) {
                allocated = false;
                break;
            }
            // Tagged only once the string exists; cells not reached stay empty variants, which can
            // be cleared normally.
            cell.vt = VT_BSTR;
        }
    }
    // Must come before the throw below: a locked array cannot be destroyed, so owner would fail to
    // free it.
    SafeArrayUnaccessData(array);
    if (!allocated) {
        throw ComError("メモリが足りません。", "SysAllocStringLen", E_OUTOFMEMORY);
    }
    return owner;
}

} // namespace sa::com
