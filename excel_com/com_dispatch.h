#pragma once
// Late-bound calls on an automation object (Windows only): members are
// looked up by name with GetIDsOfNames and called with Invoke, so no type
// library is needed. Owners for the reference-counted COM values (interface
// pointers, BSTR, VARIANT) release them on every path, errors included.

#include <windows.h>

#include <oaidl.h>
#include <oleauto.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "spreadsheet.h"

namespace sa::com {

// Holds one reference of an interface pointer.
template <class T> class Ref {
public:
    Ref() = default;
    // Adopts a reference the caller already owns.
    explicit Ref(T* adopted) noexcept : p_(adopted) {}
    Ref(const Ref& other) noexcept : p_(other.p_) {
        if (p_ != nullptr) {
            p_->AddRef();
        }
    }
    Ref(Ref&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~Ref() { Reset(); }

    T* Get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    // The slot for a function that hands out a new reference.
    T** Put() noexcept {
        Reset();
        return &p_;
    }
    void Reset() noexcept {
        if (T* p = std::exchange(p_, nullptr)) {
            p->Release();
        }
    }

private:
    T* p_ = nullptr;
};

// Holds one VARIANT and clears it (releasing what it holds) at the end.
class Variant {
public:
    Variant() noexcept { VariantInit(&v_); }
    Variant(std::int32_t value) noexcept;
    Variant(std::u16string_view text);
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    Variant(Variant&& other) noexcept : v_(other.v_) { VariantInit(&other.v_); }
    Variant& operator=(Variant&& other) noexcept;
    ~Variant() { VariantClear(&v_); }

    // The automation Boolean: VARIANT_TRUE (-1) or VARIANT_FALSE (0).
    static Variant Bool(bool value) noexcept;
    // Takes over a SAFEARRAY whose elements are VARIANTs.
    static Variant AdoptArray(SAFEARRAY* array) noexcept;

    const VARIANT& Raw() const noexcept { return v_; }
    VARIANT& Raw() noexcept { return v_; }
    // The emptied slot for a function that writes a new value.
    VARIANT* Put() noexcept {
        VariantClear(&v_);
        return &v_;
    }

private:
    VARIANT v_;
};

// Holds one BSTR.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(BSTR adopted) noexcept : s_(adopted) {}
    explicit Bstr(std::u16string_view text);
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(s_); }

    BSTR Get() const noexcept { return s_; }
    BSTR* Put() noexcept {
        SysFreeString(std::exchange(s_, nullptr));
        return &s_;
    }
    std::u16string Text() const;

private:
    BSTR s_ = nullptr;
};

// A failed automation call, with the HRESULT and the object's own reason.
// what() holds a plain Japanese sentence first and the technical detail on
// the next line, like every SpreadsheetError.
class ComError : public SpreadsheetError {
public:
    ComError(const std::string& text, const std::string& detail, HRESULT result);
    HRESULT Result() const noexcept { return result_; }

private:
    HRESULT result_;
};

// What the user reads when Excel has gone away.
inline constexpr char kLostConnectionText[] =
    "エクセルとの接続が切れました。エクセルが閉じられたか、終了したようです。";

// True for the HRESULTs that say the object's process is gone or no longer
// serves it (closed, ended, crashed).
bool IsDisconnection(HRESULT result) noexcept;

std::string Utf8(std::u16string_view text);
const wchar_t* Wide(const std::u16string& text) noexcept;

// "0x800401F3", and the system's text for it when there is one.
std::string DescribeResult(HRESULT result);

// An IDispatch reference called by member name. kind names the object in
// error details ("Range", "Workbook").
class Dispatch {
public:
    Dispatch() = default;
    Dispatch(Ref<IDispatch> object, std::u16string kind)
        : object_(std::move(object)), kind_(std::move(kind)) {}

    explicit operator bool() const noexcept { return static_cast<bool>(object_); }
    IDispatch* Raw() const noexcept { return object_.Get(); }
    const std::u16string& Kind() const noexcept { return kind_; }

    // A property read (or a call with a result). Arguments in their natural
    // order: Cells(row, column) is Get(u"Cells", row, column).
    template <class... A> Variant Get(std::u16string_view member, A&&... args) const {
        std::array<Variant, sizeof...(A)> list{Variant(std::forward<A>(args))...};
        return Invoke(DISPATCH_PROPERTYGET | DISPATCH_METHOD, member, list.data(), list.size());
    }
    // Get whose result is an object; a missing object (Nothing) is an error.
    template <class... A>
    Dispatch GetObject(std::u16string_view member, std::u16string kind, A&&... args) const {
        return ToObject(Get(member, std::forward<A>(args)...), member, std::move(kind));
    }
    // A method call; its result, if any, is returned.
    template <class... A> Variant Call(std::u16string_view member, A&&... args) const {
        std::array<Variant, sizeof...(A)> list{Variant(std::forward<A>(args))...};
        return Invoke(DISPATCH_METHOD, member, list.data(), list.size());
    }
    template <class... A>
    Dispatch CallObject(std::u16string_view member, std::u16string kind, A&&... args) const {
        return ToObject(Call(member, std::forward<A>(args)...), member, std::move(kind));
    }
    // A property assignment: member = value.
    template <class V> void Put(std::u16string_view member, V&& value) const {
        Variant v(std::forward<V>(value));
        Invoke(DISPATCH_PROPERTYPUT, member, &v, 1, true);
    }

    // The general call: args[0] is the first argument.
    Variant Invoke(WORD flags, std::u16string_view member, Variant* args, std::size_t count,
                   bool propertyPut = false) const;

private:
    Dispatch ToObject(Variant value, std::u16string_view member, std::u16string kind) const;
    DISPID IdOf(std::u16string_view member) const;
    [[noreturn]] void Fail(std::u16string_view member, HRESULT result,
                           const std::string& reason) const;

    Ref<IDispatch> object_;
    std::u16string kind_;
};

} // namespace sa::com
