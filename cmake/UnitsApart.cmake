# SPDX-License-Identifier: GPL-3.0-or-later
# Product sources compiled outside their target's batches (see TARVO_UNITY), each as
# tarvo_unit_apart(<target> <source> ...). None is at present: a source whose file-local names are
# also another source's of its target gives its own a distinct name, or shares the helper.
