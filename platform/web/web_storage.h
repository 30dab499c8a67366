#pragma once
// The browser build keeps its data folder in the browser's persistent storage (IndexedDB,
// mounted by storage.js before the game starts). A flush writes the folder in memory; the
// page then copies it to IndexedDB, and the save counts as durable once that has completed.
// A copy that fails is shown on the page and logged (storage.js).
#include "engine/save/save_store.h"

namespace gb::web {

// After every completed flush of `store`, the data folder is copied to the browser's storage.
void sync_after_each_flush(SaveStore& store);

}  // namespace gb::web
