# The README's commands. Each installs what it needs first, so a fresh Debian machine works.
.PHONY: deps run build test bench clean

deps:
	./scripts/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release

run: build
	./build/release/game/varnhollow2

test: deps
	cmake --preset dev
	cmake --build --preset dev
	ctest --preset dev

bench: deps
	cmake --preset bench
	cmake --build --preset bench
	./build/bench/bench/vh2bench

clean:
	rm -rf build
