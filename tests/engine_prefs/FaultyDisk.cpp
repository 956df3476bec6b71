/*
 * Puts a layer between SQLite and its default VFS. The constructor registers a copy of that VFS
 * whose open call wraps each file in a ShimFile, and from then on SQLite reaches the file through
 * the shim's method table. Those functions forward to the wrapped file, but writes and syncs first
 * consult the live FaultyDisk through a global pointer. Files opened through it must be closed
 * before the object is destroyed, since that pointer is then cleared.
 */
#include "FaultyDisk.h"

namespace engine {
namespace {

FaultyDisk* g_disk = nullptr;
sqlite3_vfs* g_real = nullptr;

// Our file object, with the real layer's own right behind it.
struct ShimFile {
    // Must stay the first member: SQLite only holds a sqlite3_file pointer, and the casts to
    // ShimFile rely on both sharing one address.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file)->real;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), out, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // Tested before ShouldFail, so a write refused for lack of space is not counted as an
    // operation and does not bring the armed failure closer.
    if (g_disk->IsFull()) return SQLITE_FULL;
    if (g_disk->ShouldFail()) return SQLITE_IOERR_WRITE;
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    if (g_disk->ShouldFail()) return SQLITE_IOERR_FSYNC;
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
    return Real(file)->pMethods->xShmMap(Real(file), page, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

// Version 2: the shared-memory calls the write-ahead log needs, no memory mapping.
const sqlite3_io_methods kShimMethods = {2,
                                         Close,
                                         Read,
                                         Write,
                                         Truncate,
                                         Sync,
                                         FileSize,
                                         Lock,
                                         Unlock,
                                         CheckReservedLock,
                                         FileControl,
                                         SectorSize,
                                         DeviceCharacteristics,
                                         ShmMap,
                                         ShmLock,
                                         ShmBarrier,
                                         ShmUnmap,
                                         nullptr,
                                         nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // SQLite allocates szOsFile bytes per file, which the constructor enlarged to fit the shim
    // plus the real layer's object, so the real one starts just past the shim.
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. Mirroring the real
    // file's state gets it closed exactly when it needs to be.
    if (shim->real->pMethods != nullptr) shim->base.pMethods = &kShimMethods;
    return rc;
}

}  // namespace

FaultyDisk::FaultyDisk() {
    m_real = sqlite3_vfs_find(nullptr);
    g_real = m_real;
    g_disk = this;
    // Copying keeps the real layer's other entry points, such as delete and access, so those calls
    // never count or fail here.
    m_vfs = *m_real;
    m_vfs.zName = "faulty-disk";
    m_vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + m_real->szOsFile;
    m_vfs.xOpen = Open;
    m_vfs.pNext = nullptr;
    sqlite3_vfs_register(&m_vfs, 1);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&m_vfs);
    // Registering an already registered VFS again with the flag set makes it the default once
    // more.
    sqlite3_vfs_register(m_real, 1);
    g_disk = nullptr;
}

void FaultyDisk::FailAt(int n, bool persistent) {
    m_operations = 0;
    m_failAt = n;
    m_persistent = persistent;
}

bool FaultyDisk::ShouldFail() {
    // Counts even when no failure is armed, so a clean run can measure how many operations there
    // are to fail. After FailAt(3, false) calls 1 and 2 pass, 3 fails and 4 passes; with
    // persistent set, 4 and later fail too.
    ++m_operations;
    if (m_failAt <= 0) return false;
    return m_operations == m_failAt || (m_persistent && m_operations > m_failAt);
}

}  // namespace engine
