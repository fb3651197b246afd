// The item and inventory framework.
