# Entry points for a fresh Debian 12 machine: `make run`, `make test`, `make bench`.
JOBS ?= $(shell nproc)

.PHONY: deps run test bench fuzz soak clean

deps:
	@tools/install-deps

# The game's own output is what a new user should see: the build says only what goes wrong
# (compiler messages), not a line per file.
run: deps
	@cmake --preset release -DCMAKE_RULE_MESSAGES=OFF -DCMAKE_TARGET_MESSAGES=OFF >/dev/null
	@echo "make run: building the game in build/release (a few minutes the first time)"
	@cmake --build --preset release -j $(JOBS) -- --no-print-directory
	@build/release/app/duskfall demo

# The release build too: some warnings (g++ 12's false -Wrestrict) come only from the optimiser,
# and `make run` must build without any.
test: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)
	ctest --test-dir build/dev --output-on-failure -j $(JOBS)
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bench/bench_*; do echo "== $$b"; $$b; done

# Each fuzzer runs FUZZ_SECONDS on a scratch corpus grown from the kept inputs of
# tests/fuzz/corpus/<target>/; an input that crashes is written there, for `make test` to replay.
# The save targets write and sync a save file per input: their folders go to a memory file
# system where there is one, so a sync costs nothing.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := save_file save_store records string_tables script_console
FUZZ_TMPDIR ?= $(if $(wildcard /dev/shm/.),/dev/shm,$(or $(TMPDIR),/tmp))
fuzz:
	@tools/install-deps --fuzz
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; mkdir -p build/fuzz/corpus/$$t; \
	  TMPDIR=$(FUZZ_TMPDIR) build/fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 \
	    -artifact_prefix=tests/fuzz/corpus/$$t/crash- build/fuzz/corpus/$$t tests/fuzz/corpus/$$t \
	    2>build/fuzz/$$t.log || { tail -n 30 build/fuzz/$$t.log; exit 1; }; \
	  tail -n 1 build/fuzz/$$t.log; \
	done

# The demo route in a loop for SOAK_SECONDS of game time (an hour) under the sanitizers,
# with the leak check at exit; fails if memory keeps growing.
SOAK_SECONDS ?= 3600
soak: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS) --target duskfall_soak
	@# A small quarantine, so memory the sanitizer holds back does not read as growth.
	ASAN_OPTIONS=quarantine_size_mb=8:detect_leaks=1 build/dev/tests/duskfall_soak $(SOAK_SECONDS)

clean:
	rm -rf build
