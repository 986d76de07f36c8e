# The two commands of the README, plus the benchmarks. Each one installs
# what is missing first (scripts/setup.sh, as root), then configures,
# builds and runs. `make test` first checks the format of the C++ files changed
# since the branch left main.
.PHONY: setup run test bench shots check-format

setup:
	bash scripts/setup.sh

run: setup
	cmake --preset release
	cmake --build --preset release
	build/release/bin/vexmora

test: setup check-format
	bash scripts/test.sh

check-format: setup
	bash scripts/check_format.sh

bench: setup
	cmake --preset bench
	cmake --build --preset bench

shots: bench
	QT_QPA_PLATFORM=offscreen build/bench/bin/vx-ui-play --seed 1 --start-year 1985 \
		--until-year 1987 --shots build/shots
