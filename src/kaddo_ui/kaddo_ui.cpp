// The framework screens.
