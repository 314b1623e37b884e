namespace qv { void uiAnchor() {} }
