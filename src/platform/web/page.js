// The page's side of the game module (linked in front of it as --pre-js).
//
// Saves: the data folder /data lives in the browser's IndexedDB (IDBFS). It is read in before main()
// starts and written back after every committed change of the preference store, and when the page
// is hidden or left, so a closed tab or a restarted browser keeps the record.
//
// For scripts and tests: Module.fablemoorRun(line) carries out one automation command, exactly as in
// `fablemoor --headless`, and returns what it printed (a bad line throws). Module.fablemoorFrames
// counts the frames the game has run (one per display refresh the browser grants it),
// Module.fablemoorFirstFrameAt is the page time of the first one, and
// Module.fablemoorSaved() resolves once the browser's storage holds every change made so far.

Module['arguments'] = Module['arguments'] || ['--data-dir', '/data'];

(function () {
    // Only a folder that was read in may be written back: a copy replaces what the storage holds, so
    // writing an empty folder after a failed read would wipe the saved record.
    var loaded = false;
    var saving = false;
    var again = false;
    var waiting = [];

    Module['preRun'] = [].concat(Module['preRun'] || [], function () {
        FS.mkdir('/data');
        FS.mount(IDBFS, {}, '/data');
        addRunDependency('fablemoor-saves');
        var settled = false;
        function start(error) {
            if (settled) return;
            settled = true;
            loaded = !error;
            if (error) console.warn('saves: cannot read the browser storage (' + error + '); nothing of this session will be kept');
            removeRunDependency('fablemoor-saves');
        }
        FS.syncfs(true, start);
        // A storage that never answers (some private modes) must not keep the game from starting.
        setTimeout(function () { start('no answer within 10 s'); }, 10000);
    });

    // One copy at a time; changes made during a copy are taken by one more right after it.
    function save() {
        if (!loaded) return;
        if (saving) {
            again = true;
            return;
        }
        saving = true;
        FS.syncfs(false, function (error) {
            saving = false;
            if (error) console.warn('saves: cannot write the browser storage: ' + error);
            if (again) {
                again = false;
                save();
                return;
            }
            var done = waiting;
            waiting = [];
            done.forEach(function (resolve) { resolve(); });
        });
    }

    Module['fablemoorSaveData'] = save;
    Module['fablemoorSaved'] = function () {
        return new Promise(function (resolve) {
            if (!saving) return resolve();
            waiting.push(resolve);
        });
    };

    addEventListener('pagehide', save);
    document.addEventListener('visibilitychange', function () {
        if (document.visibilityState === 'hidden') save();
    });

    Module['fablemoorFrames'] = 0;
    Module['fablemoorFrameDone'] = function () {
        if (Module['fablemoorFrames']++ === 0) {
            Module['fablemoorFirstFrameAt'] = performance.now();
            if (Module['onFirstFrame']) Module['onFirstFrame']();
        }
    };

    Module['fablemoorRun'] = function (line) {
        var output = Module['ccall']('fablemoor_run', 'string', ['string'], [line]);
        var error = Module['ccall']('fablemoor_run_error', 'string', [], []);
        if (error) throw new Error(line + ': ' + error);
        return output;
    };
})();
