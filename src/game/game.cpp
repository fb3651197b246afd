// The farm game.
