# Two front doors: `make run` plays the game, `make test` runs the whole suite under the sanitizers.
JOBS ?= $(shell nproc)

.PHONY: deps format run test build-release build-asan bench fuzz clean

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

# The sources must match .clang-format, checked with the one pinned version (scripts/format --fix rewrites them).
format: deps
	./scripts/format

# The format check and the fuzz run go first so the suite's own summary closes the output.
test: format build-asan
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

# The render peer lives beside the repository in a working copy; a clone elsewhere skips it with a note.
PEER_COMPARE ?= $(CURDIR)/../shared/perf/compare_render.sh

bench: build-release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done
	@if [ -x "$(PEER_COMPARE)" ]; then echo "== render peer ($(PEER_COMPARE))"; "$(PEER_COMPARE)" build/release 5; \
	else echo "== render peer: $(PEER_COMPARE) not found, comparison skipped (set PEER_COMPARE to run it)"; fi

clean:
	rm -rf build
