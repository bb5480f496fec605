#include "com_apartment.h"

#include <objbase.h>

namespace sa::com {

namespace {

// COM objects end in their own Release, never through a pointer to the
// interface, which has no virtual destructor by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// Excel's refused calls retried for a while before they fail.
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

} // namespace

Apartment::Apartment() {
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

Apartment::~Apartment() {
    if (filterRegistered_) {
        Ref<IMessageFilter> ours;
        CoRegisterMessageFilter(previous_.Get(), ours.Put());
    }
    previous_.Reset();
    if (initialised_) {
        CoUninitialize();
    }
}

} // namespace sa::com
