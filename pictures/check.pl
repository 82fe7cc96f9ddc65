#!/usr/bin/perl
# Prints the marker layout of JPEG files and checks the points that matter
# for the quiz pictures: frame type, precision, size, components and their
# sampling factors, number of scans, no restart interval; the sizes and
# codings are those of codings.txt.
# Usage: perl check.pl [file.jpg ...]   (exit status 1 if something is off)
# Without files it checks every picture codings.txt lists.
use strict;
use warnings;

# file => [width, height, frame marker], from codings.txt beside this script
my %want;
my $codings = __FILE__ =~ s{[^/]*$}{codings.txt}r;
open(my $list, '<', $codings) or die "$codings: $!\n";
while (<$list>) {
    next if /^#/ || !/\S/;
    my ($name, $width, $height, $coding) = split;
    $want{$name} = [$width, $height, $coding eq 'progressive' ? 0xC2 : 0xC0];
}
close $list;
my $here = $codings =~ s{[^/]*$}{}r;
@ARGV = map { "$here$_" } sort keys %want unless @ARGV;
my $bad = 0;
for my $file (@ARGV) {
    open(my $fh, '<:raw', $file) or die "$file: $!\n";
    my $d = do { local $/; <$fh> };
    close $fh;
    my @problems;
    my @order;
    my ($sof, $w, $h, $prec, @comp);
    my ($sos, $dri) = (0, 0);
    push @problems, 'no SOI' unless substr($d, 0, 2) eq "\xFF\xD8";
    my $p = 2;
    while ($p < length($d) - 1) {
        my $b = ord substr($d, $p, 1);
        if ($b != 0xFF) { $p++; next; }
        my $m = ord substr($d, $p + 1, 1);
        if ($m == 0x00 || $m == 0xFF || ($m >= 0xD0 && $m <= 0xD7)) {
            push @problems, 'restart marker in data' if $m >= 0xD0 && $m <= 0xD7;
            $p += ($m == 0xFF) ? 1 : 2;
            next;
        }
        if ($m == 0xD9) { push @order, 'EOI'; last; }
        my $len = unpack('n', substr($d, $p + 2, 2));
        my %name = (0xC0 => 'SOF0', 0xC2 => 'SOF2', 0xC4 => 'DHT', 0xDB => 'DQT',
                    0xDA => 'SOS', 0xDD => 'DRI', 0xE0 => 'APP0');
        push @order, $name{$m} // sprintf('FF%02X', $m);
        if ($m >= 0xC0 && $m <= 0xCF && $m != 0xC4 && $m != 0xC8 && $m != 0xCC) {
            $sof = $m;
            ($prec, $h, $w, my $n) = unpack('CnnC', substr($d, $p + 4, 6));
            for my $i (0 .. $n - 1) {
                my ($id, $hv, $tq) = unpack('CCC', substr($d, $p + 10 + 3 * $i, 3));
                push @comp, [$id, $hv >> 4, $hv & 15];
            }
        }
        $sos++ if $m == 0xDA;
        $dri++ if $m == 0xDD;
        $p += 2 + $len;
    }
    my $base = $file; $base =~ s{.*/}{};
    my $samp = join(',', map { "$_->[1]x$_->[2]" } @comp);
    my $ids  = join(',', map { $_->[0] } @comp);
    # collapse repeated markers for the printout
    my @short;
    for my $o (@order) {
        if (@short && $short[-1] =~ /^\Q$o\E(?:\*(\d+))?$/) { my $c = ($1 // 1) + 1; $short[-1] = "$o*$c"; }
        else { push @short, $o; }
    }
    push @problems, 'no frame header' unless defined $sof;
    if (defined $sof) {
        push @problems, "precision $prec" unless $prec == 8;
        push @problems, 'not 3 components' unless @comp == 3;
        push @problems, "component ids $ids" unless $ids eq '1,2,3';
    }
    push @problems, 'DRI present' if $dri;
    if (my $wt = $want{$base}) {
        my ($ww, $wh, $wsof) = @$wt;
        push @problems, "size ${w}x$h, want ${ww}x$wh" unless defined $w && $w == $ww && $h == $wh;
        push @problems, sprintf('frame FF%02X, want FF%02X', $sof // 0, $wsof) unless defined $sof && $sof == $wsof;
        if ($wsof == 0xC2) {
            push @problems, "sampling $samp" unless $samp eq '1x1,1x1,1x1';
            push @problems, "$sos scans, want 14" unless $sos == 14;
        } else {
            push @problems, "sampling $samp" unless $samp eq '2x2,1x1,1x1';
            push @problems, "$sos scans, want 1" unless $sos == 1;
        }
        if ($base eq 'q07.jpg') {
            my $o = join(' ', @short);
            push @problems, "marker order $o" unless $o =~ /^SOF0 DQT(\*\d+)? DHT(\*\d+)? SOS EOI$/;
        }
    }
    printf "%s: %dx%d %s sampling %s ids %s scans %d  [%s]%s\n", $base, $w // 0, $h // 0,
        defined $sof ? sprintf('FF%02X', $sof) : '-', $samp, $ids, $sos, join(' ', 'SOI', @short),
        @problems ? '  PROBLEM: ' . join('; ', @problems) : '  ok';
    $bad = 1 if @problems;
}
exit $bad;
