# The two commands of the README, plus the benchmarks and the pictures. Each
# one installs what is missing first (scripts/setup.sh, as root), then
# configures, builds and runs. `make test` first checks the format of the C++ files changed
# since the branch left main.
.PHONY: setup run test bench shots check-format check-alone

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

# Plays seed 1 from 1985 into 1987 through the real screens, offscreen, with a
# PNG of each screen in build/shots/, and makes the README's pictures in
# docs/pictures/ again from them. The release build holds vx-ui-play too.
shots: setup
	cmake --preset release
	cmake --build --preset release
	rm -rf build/shots
	QT_QPA_PLATFORM=offscreen build/release/bin/vx-ui-play --seed 1 --start-year 1985 \
		--until-year 1987 --shots build/shots
	bash scripts/docs_pictures.sh readme build/shots

# Checks what can have changed since the record of the last check that every
# source and header compiles on its own, and records what passed in
# scripts/check_alone_record.txt, on a tree without uncommitted changes
# (commit the record afterwards); ALONE=--all checks every file.
check-alone: setup
	cmake --preset test
	python3 scripts/check_alone.py build/test --record $(ALONE)
