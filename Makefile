# The two commands of the README, plus the benchmarks. Each one installs
# what is missing first (scripts/setup.sh, as root), then configures,
# builds and runs.
.PHONY: setup run test bench shots

setup:
	bash scripts/setup.sh

run: setup
	cmake --preset release
	cmake --build --preset release
	build/release/bin/vexmora

test: setup
	bash scripts/test.sh

bench: setup
	cmake --preset bench
	cmake --build --preset bench

shots: bench
	QT_QPA_PLATFORM=offscreen build/bench/bin/vx-ui-play --seed 1 --start-year 1985 \
		--until-year 1987 --shots build/shots
