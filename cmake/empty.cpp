// Placeholder translation unit for a library level that has no sources of its own.
