"""Activity cards of the selection screen."""
