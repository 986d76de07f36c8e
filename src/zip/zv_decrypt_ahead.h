#pragma once
// Reading an encrypted entry's data while a second thread decrypts it a few
// blocks ahead, so that decryption (one long chain of dependent steps per
// byte) overlaps the inflation of the blocks before it.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

#include "zip/zv_cipher.h"

namespace zv {

class TZVDecryptAhead {
public:
    // Reads up to `count` bytes into `buffer`; fewer means the data ended.
    using TReader = std::function<size_t(uint8_t* buffer, size_t count)>;

    // `keys` have decrypted the encryption header; `size` bytes follow it.
    TZVDecryptAhead(const TZVCipherKeys& keys, TReader reader, uint64_t size, size_t blockSize);
    ~TZVDecryptAhead();
    TZVDecryptAhead(const TZVDecryptAhead&) = delete;
    TZVDecryptAhead& operator=(const TZVDecryptAhead&) = delete;

    // The next block of plain bytes, valid until the next call; empty once
    // `size` bytes were given or a read came back short. Reads run on the
    // caller's thread (they may open the next volume).
    std::span<const uint8_t> Next();

private:
    static constexpr size_t kSlots = 4;

    void ReadWhileSlotsAreFree();
    void DecryptInTurn();

    TZVCipherKeys keys_;
    TReader reader_;
    uint64_t unread_;
    size_t blockSize_;
    bool readEnded_ = false;
    std::unique_ptr<uint8_t[]> buffers_;
    size_t counts_[kSlots] = {};
    // Blocks pass through the slots in order: read, decrypted, handed out.
    uint64_t read_ = 0;
    uint64_t decrypted_ = 0;
    uint64_t handedOut_ = 0;
    bool stopping_ = false;
    std::mutex lock_;
    std::condition_variable blockRead_;
    std::condition_variable blockDecrypted_;
    std::thread worker_;
};

} // namespace zv
