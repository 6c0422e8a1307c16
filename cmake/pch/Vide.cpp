// The unit that carries a shared precompiled header (cmake/Velcor.cmake); it holds no code.
