/*
 * Fills a sorted list box from the file system's listing of the folder and mask, and lists again
 * whenever either is set.
 */
#include "controls/file_list_box.h"

namespace tirvo {

FileListBox::FileListBox(const FileSystem& files, Selection selection)
    : ListBox(Sorted, selection), files_(files) {}

void FileListBox::setDirectory(const std::string& directory) {
    directory_ = directory;
    UpdateFileList();
}

void FileListBox::setMask(const std::string& mask) {
    mask_ = mask;
    UpdateFileList();
}

void FileListBox::UpdateFileList() {
    // An empty folder name lists nothing instead of asking the file system.
    setItems(directory_.empty() ? std::vector<std::string>{} : files_.list(directory_, mask_));
}

std::string FileListBox::FileName() const {
    return ItemIndex() < 0 ? std::string() : FileSystem::join(directory_, item(ItemIndex()));
}

}  // namespace tirvo
