// Empty bodies of functions that are called before they are built. This file only shrinks.
