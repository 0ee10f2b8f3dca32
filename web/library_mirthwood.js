// The browser's side of the platform layer: SVG pictures drawn by the browser, outside links, and the
// data folder kept in IndexedDB. Functions are called from the *_web.cpp files.
mergeInto(LibraryManager.library, {
  // Pictures: jobs keyed by the cache's key, each an SVG document drawn at a pixel size onto an
  // OffscreenCanvas and read back as straight RGBA. Wanted-now jobs go before background ones; a few run
  // at once so the browser's decoder stays busy without flooding it.
  $mwRaster: {
    jobs: {},  // key -> {state: 1 queued, 2 drawing, 3 done, 4 failed, urgent, svg, w, h, pixels, error}
    queue: [],
    running: 0,
    urgentLeft: 0,
    maxRunning: 6,
    pump: function() {
      while (mwRaster.running < mwRaster.maxRunning && mwRaster.queue.length) {
        let at = mwRaster.queue.findIndex((k) => mwRaster.jobs[k].urgent);
        if (at < 0) at = 0;
        const key = mwRaster.queue.splice(at, 1)[0];
        mwRaster.draw(key, mwRaster.jobs[key]);
      }
    },
    finish: function(job, pixels, error) {
      job.svg = null;
      job.pixels = pixels;
      job.error = error;
      job.state = pixels ? 3 : 4;
      mwRaster.running--;
      if (job.urgent) mwRaster.urgentLeft--;
      mwRaster.pump();
    },
    draw: function(key, job) {
      job.state = 2;
      mwRaster.running++;
      const url = URL.createObjectURL(new Blob([job.svg], {type: 'image/svg+xml'}));
      const img = new Image();
      img.decoding = 'async';
      img.onload = function() {
        try {
          const canvas = new OffscreenCanvas(job.w, job.h);
          const ctx = canvas.getContext('2d', {willReadFrequently: true});
          ctx.drawImage(img, 0, 0, job.drawW, job.drawH);
          const data = ctx.getImageData(0, 0, job.w, job.h).data;
          URL.revokeObjectURL(url);
          mwRaster.finish(job, data, null);
        } catch (e) {
          URL.revokeObjectURL(url);
          mwRaster.finish(job, null, String(e));
        }
      };
      img.onerror = function() {
        URL.revokeObjectURL(url);
        mwRaster.finish(job, null, 'the browser could not read the document');
      };
      img.src = url;
    },
  },

  // Queues a document to be drawn at drawW x drawH pixels on a w x h raster, unless the key is known already; an urgent request promotes a queued job.
  mw_raster_queue__deps: ['$mwRaster'],
  mw_raster_queue: function(keyPtr, svgPtr, svgLen, w, h, drawW, drawH, urgent) {
    const key = UTF8ToString(keyPtr);
    const known = mwRaster.jobs[key];
    if (known) {
      if (urgent && !known.urgent && known.state <= 2) {
        known.urgent = true;
        mwRaster.urgentLeft++;
      }
      return;
    }
    // Blob copies the bytes, so the heap may move or be reused afterwards.
    const job = {state: 1, urgent: !!urgent, svg: HEAPU8.slice(svgPtr, svgPtr + svgLen), w: w, h: h,
                 drawW: drawW, drawH: drawH};
    mwRaster.jobs[key] = job;
    if (job.urgent) mwRaster.urgentLeft++;
    mwRaster.queue.push(key);
    mwRaster.pump();
  },
  // 0 unknown, 1 queued, 2 drawing, 3 done, 4 failed.
  mw_raster_state__deps: ['$mwRaster'],
  mw_raster_state: function(keyPtr) {
    const job = mwRaster.jobs[UTF8ToString(keyPtr)];
    return job ? job.state : 0;
  },
  // Copies a finished raster into the heap (len bytes) and forgets it. False when it is not done.
  mw_raster_take__deps: ['$mwRaster'],
  mw_raster_take: function(keyPtr, dst, len) {
    const key = UTF8ToString(keyPtr);
    const job = mwRaster.jobs[key];
    if (!job || job.state !== 3 || job.pixels.length !== len) return 0;
    HEAPU8.set(job.pixels, dst);
    delete mwRaster.jobs[key];
    return 1;
  },
  // Why a failed job failed (a string on the heap the caller frees); forgets the job.
  mw_raster_error__deps: ['$mwRaster'],
  mw_raster_error: function(keyPtr) {
    const key = UTF8ToString(keyPtr);
    const job = mwRaster.jobs[key];
    delete mwRaster.jobs[key];
    const text = job && job.error ? job.error : 'not drawn';
    const n = lengthBytesUTF8(text) + 1;
    const p = _malloc(n);
    stringToUTF8(text, p, n);
    return p;
  },
  // Drops queued background jobs that have not started.
  mw_raster_cancel_background__deps: ['$mwRaster'],
  mw_raster_cancel_background: function() {
    mwRaster.queue = mwRaster.queue.filter(function(k) {
      const job = mwRaster.jobs[k];
      if (job.urgent) return true;
      delete mwRaster.jobs[k];
      return false;
    });
  },
  mw_raster_forget__deps: ['$mwRaster'],
  mw_raster_forget: function(keyPtr) {
    const key = UTF8ToString(keyPtr);
    const job = mwRaster.jobs[key];
    if (!job || job.state === 2) return;  // a drawing finishes; its result is dropped when taken or cleared
    if (job.state === 1) {
      mwRaster.queue = mwRaster.queue.filter((k) => k !== key);
      if (job.urgent) mwRaster.urgentLeft--;
    }
    delete mwRaster.jobs[key];
  },
  // Wanted-now pictures not drawn yet.
  mw_raster_urgent_left__deps: ['$mwRaster'],
  mw_raster_urgent_left: function() { return mwRaster.urgentLeft; },

  // Outside links open in a new tab, cut off from this page.
  mw_open_url: function(urlPtr) {
    const w = window.open(UTF8ToString(urlPtr), '_blank', 'noopener,noreferrer');
    return w === null ? 0 : 1;
  },

  // The data folder is an IndexedDB file system; after each write it is flushed to the database. A flush
  // asked for while one runs is done once that one ends, so the last write always reaches the database.
  // Module.dataSyncing is false once everything written is there.
  $mwStore: {busy: false, again: false},
  mw_sync_data__deps: ['$mwStore'],
  mw_sync_data: function() {
    if (mwStore.busy) {
      mwStore.again = true;
      return;
    }
    mwStore.busy = true;
    Module['dataSyncing'] = true;
    FS.syncfs(false, function(err) {
      mwStore.busy = false;
      Module['dataSyncing'] = mwStore.again;
      if (err) console.error('saving to the browser\'s storage failed: ' + err);
      if (Module['onDataSynced']) Module['onDataSynced'](!err);
      if (mwStore.again) {
        mwStore.again = false;
        _mw_sync_data();
      }
    });
  },
  // The game's frames ended (a script's quit, an autoplay's end), with its exit code.
  mw_game_exit: function(code) {
    if (Module['onGameExit']) Module['onGameExit'](code);
  },

  // The page's first drawn frame (the loading screen goes).
  mw_first_frame: function() {
    if (Module['onFirstFrame']) Module['onFirstFrame']();
  },
});
