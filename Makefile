# Two front doors: `make run` plays the game, `make test` runs the whole suite under the sanitizers.
JOBS ?= $(shell nproc)

.PHONY: deps run test build-release build-asan bench fuzz clean

deps:
	./scripts/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

# Only the game's own target, so a first start does not wait for the tests and the benchmarks.
run: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target farm
	./build/release/farm $(ARGS)

# The fuzz run goes first so the suite's own summary closes the output.
test: build-asan
	@if command -v clang++ >/dev/null 2>&1; then $(MAKE) --no-print-directory fuzz; \
	else echo "clang++ is not installed: the fuzz targets are not built (the suite replays their corpora)"; fi
	ctest --preset asan -j $(JOBS)

# The libFuzzer targets (clang only): the restore, and the authored-data loaders with the settings reader. Each
# gets a short, seeded run from its shipped corpus, in a scratch copy (some 5 and 20 seconds).
fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_restore fuzz_content
	rm -rf build/fuzz/corpus && cp -r fuzz/corpus/restore build/fuzz/corpus
	cd build/fuzz && ./fuzz/fuzz_restore -seed=1 -runs=20000 -rss_limit_mb=4096 corpus
	rm -rf build/fuzz/corpus-content && cp -r fuzz/corpus/content build/fuzz/corpus-content
	cd build/fuzz && ./fuzz/fuzz_content -seed=1 -runs=4000 -rss_limit_mb=4096 corpus-content

bench: build-release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf build
