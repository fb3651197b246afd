// The desktop backend.
