namespace qv { void ioAnchor() {} }
