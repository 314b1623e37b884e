namespace qvtest { void anchor() {} }
