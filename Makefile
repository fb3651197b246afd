# Two front doors: `make run` plays the game, `make test` runs the whole suite under the sanitizers.
JOBS ?= $(shell nproc)

.PHONY: deps run test build-release build-asan bench clean

deps:
	./scripts/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

run: build-release
	./build/release/farm $(ARGS)

test: build-asan
	ctest --preset asan -j $(JOBS)

bench: build-release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf build
