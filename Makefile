# Entry points for a fresh Debian 12 machine: `make run`, `make test`, `make bench`.
JOBS ?= $(shell nproc)

.PHONY: deps run test bench clean

deps:
	@tools/install-deps

run: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	build/release/app/duskfall demo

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
