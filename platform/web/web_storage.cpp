#include "platform/web/web_storage.h"

#include <emscripten.h>

namespace gb::web {
namespace {

// Several flushes in a row make one copy more, never a pile of overlapping ones.
EM_JS(void, copy_data_folder_to_browser_storage, (), { Module.gillboundStorage.sync(); });

}  // namespace

void sync_after_each_flush(SaveStore& store) {
    store.set_flush_step_hook([](FlushStep step) {
        if (step == FlushStep::FolderSynced) copy_data_folder_to_browser_storage();
        return true;
    });
}

}  // namespace gb::web
