/*
 * Links each thread's live objects through previous_, so they must die in reverse order of their
 * creation.
 */
#include "zip/zv_file_faults.h"

namespace zv {

namespace {

thread_local TZVFileFaults* installed = nullptr;

} // namespace

TZVFileFaults::TZVFileFaults() : previous_(installed)
{
    installed = this;
}

TZVFileFaults::~TZVFileFaults()
{
    installed = previous_;
}

TZVFileFaults* TZVFileFaults::Installed()
{
    return installed;
}

} // namespace zv
