# The README's screenshots, made again from the real program in tmux when a
# picture changes: docs/screenshot-*.png.  Never part of the tests.

.PHONY: screenshots

# Pillow from Debian's python3-pil belongs to the system's python3, which
# need not be the first on PATH.
screenshots: build
	@scripts/ensure-deps.sh screenshots
	@python=python3; $$python -c 'import PIL' 2>/dev/null || python=/usr/bin/python3; \
	  $$python scripts/screenshots.py $(BUILD)/vellumorascopia docs
