#pragma once
// Runs a test's body on a thread of its own that obeys file modes: where the
// tests run with the rights to ignore them (as root, as CI does), that thread
// alone gives up those rights, so a file of mode 0444 is read-only and one of
// mode 0000 unreadable there, as they are for a player.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <thread>

namespace vxtest {

// Takes from the calling thread only the rights to read, write, search and
// change the mode of any file whatever its mode says.
inline void DropFileModeOverrides()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        throw std::runtime_error("the thread's rights cannot be read");
    for (int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        const unsigned bit = 1u << (right % 32);
        data[right / 32].effective &= ~bit;
        data[right / 32].permitted &= ~bit;
        data[right / 32].inheritable &= ~bit;
    }
    if (::syscall(SYS_capset, &header, data) != 0)
        throw std::runtime_error("the thread's rights cannot be dropped");
}

inline void WithFileModesObeyed(const std::function<void()>& body)
{
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            DropFileModeOverrides();
            body();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace vxtest
