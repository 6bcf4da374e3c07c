# Entry points for a fresh Debian 12 machine: `make run`, `make test`, `make bench`.
JOBS ?= $(shell nproc)

.PHONY: deps run test bench clean

deps:
	@tools/install-deps

# The game's own output is what a new user should see: the build says only what goes wrong
# (compiler messages), not a line per file.
run: deps
	@cmake --preset release -DCMAKE_RULE_MESSAGES=OFF -DCMAKE_TARGET_MESSAGES=OFF >/dev/null
	@echo "make run: building the game in build/release (a few minutes the first time)"
	@cmake --build --preset release -j $(JOBS) -- --no-print-directory
	@build/release/app/duskfall demo

test: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)
	ctest --test-dir build/dev --output-on-failure -j $(JOBS)

bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
