#pragma once

#include "settings/file_store.h"

class QSaveFile;

namespace tallimo {

// The file system itself. A save goes to a temporary file beside the target,
// which is flushed to disk and then renamed over the target, so a failure at
// any point leaves the old file whole.
class SystemFileStore : public FileStore {
public:
    std::int16_t fileExists(const std::u16string& path) override;
    FileReadResult readFile(const std::u16string& path, std::size_t limit) override;
    FileWriteResult writeFile(const std::u16string& path, std::string_view bytes) override;

protected:
    // The two steps of a save after the temporary file has been opened: the
    // writing of the bytes, and the flush and rename over the target. Kept
    // apart so that a test can make either of them fail (a full disk, a
    // rename that fails, a folder that disappears) and see what remains.
    virtual FileWriteResult writeContent(QSaveFile& file, std::string_view bytes);
    virtual FileWriteResult commit(QSaveFile& file);
};

} // namespace tallimo
