#pragma once

#include <string>

#include "controls/list_box.h"
#include "core/file_system.h"

namespace tirvo {

// The files of a folder that match a mask, without folders; listed again on every change
// of either. The items can be changed from code like those of any list.
class FileListBox : public ListBox {
public:
    explicit FileListBox(const FileSystem& files, Selection selection = SingleSelect);

    const std::string& Directory() const { return directory_; }
    void setDirectory(const std::string& directory);
    const std::string& Mask() const { return mask_; }
    void setMask(const std::string& mask);
    // Lists the folder again.
    void UpdateFileList();
    // The current item with its folder; empty when there is none.
    std::string FileName() const;

private:
    const FileSystem& files_;
    std::string directory_;
    std::string mask_ = "*.*";
};

}  // namespace tirvo
