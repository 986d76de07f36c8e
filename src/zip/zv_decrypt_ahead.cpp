/*
 * Passes blocks through a ring of slots between two threads: the caller's thread reads and hands
 * out, a worker decrypts in place. Three running counts, shared under one lock, order the work:
 * handedOut_ <= decrypted_ <= read_ <= handedOut_ + kSlots. Next first refills the free slots,
 * then waits for the oldest block not yet handed out.
 */
#include "zip/zv_decrypt_ahead.h"

#include <algorithm>

namespace zv {

TZVDecryptAhead::TZVDecryptAhead(const TZVCipherKeys& keys, TReader reader, uint64_t size,
                                 size_t blockSize)
    : keys_(keys), reader_(std::move(reader)), unread_(size), blockSize_(blockSize),
      buffers_(new uint8_t[kSlots * blockSize])
{
    // Started last, as the worker uses the other members at once.
    worker_ = std::thread([this] { DecryptInTurn(); });
}

TZVDecryptAhead::~TZVDecryptAhead()
{
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Set under the lock so that the worker cannot miss it between testing and sleeping;
        // blocks still waiting are dropped.
        stopping_ = true;
    }
    blockRead_.notify_one();
    worker_.join();
}

std::span<const uint8_t> TZVDecryptAhead::Next()
{
    ReadWhileSlotsAreFree();
    std::unique_lock<std::mutex> guard(lock_);
    // Nothing is left even after the refill, so waiting would never end.
    if (handedOut_ == read_)
        return {};
    blockDecrypted_.wait(guard, [this] { return decrypted_ > handedOut_; });
    const size_t slot = handedOut_ % kSlots;
    ++handedOut_;
    return {buffers_.get() + slot * blockSize_, counts_[slot]};
}

void TZVDecryptAhead::ReadWhileSlotsAreFree()
{
    // Block b goes to slot b % kSlots. Every block handed out before this
    // call is done with, so the slots of all of them may be read into.
    while (!readEnded_ && unread_ > 0 && read_ - handedOut_ < kSlots) {
        // With read_ 5 and handedOut_ 2, block 5 goes to slot 1, which block 1 has left.
        const size_t slot = read_ % kSlots;
        const size_t want = static_cast<size_t>(std::min<uint64_t>(unread_, blockSize_));
        const size_t got = reader_(buffers_.get() + slot * blockSize_, want);
        unread_ -= got;
        readEnded_ = got < want;
        if (got == 0)
            break;
        {
            std::lock_guard<std::mutex> guard(lock_);
            counts_[slot] = got;
            ++read_;
        }
        blockRead_.notify_one();
    }
}

void TZVDecryptAhead::DecryptInTurn()
{
    std::unique_lock<std::mutex> guard(lock_);
    for (;;) {
        blockRead_.wait(guard, [this] { return stopping_ || read_ > decrypted_; });
        if (stopping_)
            return;
        size_t slot = decrypted_ % kSlots;
        size_t count = counts_[slot];
        // Decrypting needs no lock: the slot is not refilled before its block is handed out, and
        // only this thread uses keys_, whose state runs on from block to block.
        guard.unlock();
        keys_.DecryptBuffer(buffers_.get() + slot * blockSize_, count);
        guard.lock();
        ++decrypted_;
        blockDecrypted_.notify_one();
    }
}

} // namespace zv
