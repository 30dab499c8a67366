// Runs inside the game's module before it starts: mounts the data folder on IndexedDB, reads
// what an earlier visit saved, and copies the folder back to IndexedDB when the game asks
// (after each flush). The page reads `Module.gillboundStorage` to show a failed copy.
Module.gillboundStorage = {
  folder: '/save',
  syncing: false,
  again: false,
  // True when everything flushed so far is in IndexedDB.
  durable: true,
  completed: 0,
  problem: '',
  sync: function () {
    var storage = this;
    storage.durable = false;
    // An earlier save that could not be read is never written over with this visit's.
    if (storage.readFailed) return;
    if (storage.syncing) {
      storage.again = true;
      return;
    }
    storage.syncing = true;
    FS.syncfs(false, function (error) {
      storage.syncing = false;
      if (error) {
        storage.problem = 'the save could not be written to this browser\'s storage (' + error + ')';
        console.error('gillbound: ' + storage.problem);
        if (Module.onStorageProblem) Module.onStorageProblem(storage.problem);
      } else {
        storage.completed += 1;
        storage.problem = '';
      }
      if (storage.again) {
        storage.again = false;
        storage.sync();
      } else {
        storage.durable = !error;
      }
    });
  },
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = Module.gillboundStorage.folder;
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('gillbound-save');
  FS.syncfs(true, function (error) {
    // Without the earlier save the game starts as on a first visit, and says why.
    if (error) {
      Module.gillboundStorage.readFailed = true;
      Module.gillboundStorage.problem = 'the earlier save could not be read from this browser\'s storage (' + error +
        '); this visit is not saved, so as not to write over it';
      console.error('gillbound: ' + Module.gillboundStorage.problem);
      if (Module.onStorageProblem) Module.onStorageProblem(Module.gillboundStorage.problem);
    }
    removeRunDependency('gillbound-save');
  });
});
